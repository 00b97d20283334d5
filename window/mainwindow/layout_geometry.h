// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The window's fixed geometry, in logical pixels of the client area under the
// menu bar. The layout is built from these names, New places the sums with
// them, and the tests and the real-window rig find the controls by them.
#pragma once

#include <QPoint>
#include <QRect>

namespace quenlo::window::layout {

inline constexpr int kClientWidth = 1106;
inline constexpr int kClientHeight = 639;
// Where the window's frame is placed when it is first shown.
inline constexpr QPoint kWindowPosition{314, 8};

// Font heights in pixels: the window's, the title's, and the field and sum digits'.
inline constexpr int kFontPixels = 17;
inline constexpr int kTitleFontPixels = 20;
inline constexpr int kDigitFontPixels = 25;
// The memos' line pitch as the layout was designed, the window's font in a font
// of ordinary metrics (DejaVu Sans: 20 pixels, the baseline 16 down). A font
// with taller lines (Noto Sans CJK: 25 pixels, 1.45 ems) is held to it, so the
// memos' lines still fit; its ink, about an em, stays inside the line.
inline constexpr int kMemoLinePitch = 20;
inline constexpr int kMemoBaseline = 16;

// The grid: six rows of ten squares that touch, the sums 8 pixels below the
// lowest row in use.
inline constexpr int kGridRows = 6;
inline constexpr int kGridColumns = 10;
inline constexpr int kFieldSize = 60;
inline constexpr int kGridLeft = 8;
inline constexpr int kGridTop = 224;
inline constexpr int kFieldTextInset = 10; // band above and below a field's text
inline constexpr int kSumGap = 8;
inline constexpr int kSumHeight = 40;

constexpr QRect square(int row, int column)
{
    return {kGridLeft + kFieldSize * column, kGridTop + kFieldSize * row, kFieldSize, kFieldSize};
}
// A field's text spans its square's width and leaves the inset free above and below.
constexpr QRect fieldText(int row, int column)
{
    return square(row, column).adjusted(0, kFieldTextInset, 0, -kFieldTextInset);
}
// The top of the sum texts under a puzzle of the given number of rows.
constexpr int sumTop(int rows) { return kGridTop + kFieldSize * rows + kSumGap; }
constexpr QRect sumText(int column, int rows)
{
    return {kGridLeft + kFieldSize * column, sumTop(rows), kFieldSize, kSumHeight};
}

inline constexpr QRect kTitle{350, 6, 406, 30};
inline constexpr QRect kRules{8, 51, 1089, 157};
inline constexpr QRect kHelp{624, 224, 473, 200};

// "0" stands at the help memo's left edge, "1" to "9" follow in steps of 38.
constexpr QRect digitButton(int digit)
{
    return {digit == 0 ? 624 : 664 + 38 * (digit - 1), 440, 31, 31};
}
inline constexpr QRect kClear{1011, 440, 86, 31};
inline constexpr QRect kClearAll{1003, 552, 94, 31};
inline constexpr QRect kDone{882, 601, 94, 31};
inline constexpr QRect kShow{1003, 601, 94, 31};

} // namespace quenlo::window::layout
