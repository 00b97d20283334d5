// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The shape of a Quenlo grid: up to six rows of ten columns, stored row after row.
#pragma once

#include <array>

namespace quenlo::puzzle {

inline constexpr int kColumns = 10;
inline constexpr int kMaxRows = 6;

// A cell or field without a digit: a cell of a row being built, an empty
// field among the player's entries.
inline constexpr int kEmpty = -1;

// One cell per field, indexed [row][column]; a plain digit 0..9 outside New.
using Grid = std::array<std::array<int, kColumns>, kMaxRows>;
using ColumnSums = std::array<int, kColumns>;

} // namespace quenlo::puzzle
