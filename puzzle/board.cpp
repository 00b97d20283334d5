// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "puzzle/board.h"

#include "puzzle/expects.h"

namespace quenlo::puzzle {

namespace {

// When the selection leaves a field, its state shows again what it holds.
void restore(BoardField& field)
{
    field.state = field.digit == kEmpty ? FieldState::Empty : FieldState::Written;
}

bool nothingSelected(const PlayState& play)
{
    return play.selRow == -1 || play.selCol == -1;
}

bool isField(int row, int column)
{
    return row >= 0 && row < kMaxRows && column >= 0 && column < kColumns;
}

void expectSelection(const PlayState& play)
{
    QUENLO_EXPECTS((play.selRow == -1 && play.selCol == -1) || isField(play.selRow, play.selCol));
}

} // namespace

PlayState clickField(PlayState play, int row, int column)
{
    QUENLO_EXPECTS(isField(row, column));
    expectSelection(play);
    BoardField& clicked = play.board[row][column];
    if (clicked.state == FieldState::Given)
        return play; // givens cannot be selected, and the selection stays
    if (clicked.state == FieldState::Selected) {
        // Decided by the field's state alone, not by the stored selection.
        restore(clicked);
        play.selRow = -1;
        play.selCol = -1;
        return play;
    }
    // The stored selection is restored whatever it shows now: after a digit it
    // is written or empty yet still selected.
    if (!nothingSelected(play))
        restore(play.board[play.selRow][play.selCol]);
    clicked.state = FieldState::Selected;
    play.selRow = row;
    play.selCol = column;
    return play;
}

PlayState enterDigit(PlayState play, int digit)
{
    QUENLO_EXPECTS(digit == kEmpty || (digit >= 0 && digit <= 9));
    expectSelection(play);
    if (nothingSelected(play))
        return play;
    // The selection never names a given field, so no state test is needed.
    BoardField& field = play.board[play.selRow][play.selCol];
    field.digit = digit;
    restore(field);
    return play;
}

PlayState clearEntry(const PlayState& play)
{
    return enterDigit(play, kEmpty);
}

PlayState clearAll(PlayState play, int rows)
{
    QUENLO_EXPECTS(rows >= 0 && rows <= kMaxRows);
    for (int row = 0; row < rows; ++row) {
        for (BoardField& field : play.board[row]) {
            if (field.state != FieldState::Given)
                field = BoardField{};
        }
    }
    play.selRow = -1;
    play.selCol = -1;
    return play;
}

PlayState reveal(PlayState play, int rows, const Grid& solution)
{
    QUENLO_EXPECTS(rows >= 0 && rows <= kMaxRows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            BoardField& field = play.board[row][column];
            if (field.state != FieldState::Given)
                field = {FieldState::Written, solution[row][column]};
        }
    }
    return play;
}

} // namespace quenlo::puzzle
