// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Where the main window goes on the screen: where the layout wants it, unless
// part of it, frame included, would then lie outside the screen's available
// area (the desktop's panels excluded) and a control could not be reached.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace quenlo::window {

// The top left of a frame of the given size: `wanted` where the whole frame fits
// in `available` there; otherwise moved on each axis just far enough to fit; and
// at the area's left or top edge on an axis where the frame is longer than the area.
QPoint framePosition(const QRect& available, const QSize& frame, const QPoint& wanted);

// Places a top-level window that is not shown yet by framePosition() on its
// screen: at once, by its size without a frame, and once more when it is first
// exposed, by then framed by the window manager, whose frame counts too. After
// that the player moves and resizes it freely. Where the compositor places
// windows itself (Wayland), leaves the window to it.
void placeOnScreen(QWidget& window, const QPoint& wanted);

} // namespace quenlo::window
