// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The game's client area as the rig reads it on any window system: the points
// it clicks and reads, in the layout's logical pixels, and the fills as pixels.
#pragma once

#include "puzzle/grid.h"
#include "window/board/field_colours.h"
#include "window/mainwindow/layout_geometry.h"

#include <QPoint>
#include <QRect>
#include <QRgb>

// The window's layout, in client coordinates (the area under the menu bar),
// with the points the rig clicks and reads: the game's own layout, and the
// rig's additions in a namespace of the rig's.
namespace client_area {
using namespace quenlo::window::layout;
constexpr int kRows = kGridRows;
using quenlo::puzzle::kColumns; // the grid's own, so that both may be in sight
static_assert(kColumns == kGridColumns);

// The middle of the field's text, where a player clicks.
constexpr QPoint fieldCentre(int row, int column)
{
    const QRect text = fieldText(row, column);
    return text.topLeft() + QPoint(text.width() / 2, text.height() / 2);
}
// Where a square's fill is read: inside the outline, away from the digit.
constexpr QPoint fillProbe(int row, int column) { return square(row, column).topLeft() + QPoint(4, 4); }
constexpr QRect sumBand(int rows) { return {kGridLeft, sumTop(rows), kFieldSize * kGridColumns, kSumHeight}; }

// A spot of bare window background: right of the grid, under the digit buttons.
constexpr QPoint kBackgroundProbe{800, 510};
} // namespace client_area

// The fills and the sums' blue as pixels, from the game's own definition
// (window/board/field_colours.h).
namespace colour {
inline const QRgb kYellow = quenlo::window::kYellow.rgb();
inline const QRgb kRed = quenlo::window::kRed.rgb();
inline const QRgb kLime = quenlo::window::kLime.rgb();
inline const QRgb kWhite = quenlo::window::kWhite.rgb();
inline const QRgb kBlue = quenlo::window::kSumBlue.rgb();
} // namespace colour
