// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The window's fields as the board adapter takes them: each field's square and
// text by row and column, and the sum texts under the columns.
#pragma once

#include "puzzle/grid.h"

#include <array>

namespace quenlo::window {

class TShape;
class TStaticText;

using ShapeMatrix = std::array<std::array<TShape*, puzzle::kColumns>, puzzle::kMaxRows>;
using TextMatrix = std::array<std::array<TStaticText*, puzzle::kColumns>, puzzle::kMaxRows>;
using SumTextRow = std::array<TStaticText*, puzzle::kColumns>;

} // namespace quenlo::window
