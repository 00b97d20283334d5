// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What a screen reader learns of the grid: each field text stands for its field,
// as an item of the grid's list, and each sum text for its sum, named after what
// a sighted player sees; and what it is told after each move.
#pragma once

class QString;
class QWidget;

namespace quenlo::window {

class TShape;
class TStaticText;

// The field in row `row`, column `column` (from 0) is spoken as
// "CONTENT, row R, column C" (R and C from 1): what it shows first, so that a
// player stepping along a row hears it at once, and where it is after, so that
// it still says so when read alone. CONTENT follows the fill of its square and
// its digit. Its text, which a reader's review of a row reads, is one word: its
// digit, "empty", or "given7" for a given 7. It is item R x 10 + C of the
// grid's list, which stands in the text's parent (a GridClientArea) in place
// of the fields; a field of a hidden row is in no list. Its press action is a
// left click on it, refused while it is hidden.
void describeField(TStaticText* text, TShape* square, int row, int column);
// The sum under column `column` (from 0) is spoken as "Column C sum: N".
void describeSum(TStaticText* text, int column);

// After a move that changed this field: the screen reader presents it, and the
// reader's review goes on from it. The keyboard focus stays where it is.
void presentField(TStaticText* text);
// After a move that changed the whole board: the screen reader speaks the
// message, an announcement where Qt has them.
void presentMessage(QWidget* window, const QString& message);

} // namespace quenlo::window
