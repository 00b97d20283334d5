// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The game's icon, from the PNGs embedded in the program (":/icons/NxN/quenlo.png").
#pragma once

#include <QIcon>

namespace quenlo::app {

// The embedded PNGs are decoded one size at a time, when that size is first
// asked for, and kept. The icon offers the window system one size, 32 x 32
// (in device pixels as the screen scales it), so that setting it as the
// window icon decodes a single small PNG before the window is first painted.
QIcon appIcon();

} // namespace quenlo::app
