// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "puzzle/board.h"

namespace {

// When the selection leaves a field, its fill shows again what it holds.
void restore(BoardField& field)
{
    field.fill = field.digit == kEmptyEntry ? FieldFill::White : FieldFill::Lime;
}

bool nothingSelected(const PlayState& play)
{
    return play.selRow == -1 || play.selCol == -1;
}

} // namespace

PlayState selectField(PlayState play, int row, int column)
{
    BoardField& clicked = play.board[row][column];
    if (clicked.fill == FieldFill::Yellow)
        return play; // givens cannot be selected, and the selection stays
    if (clicked.fill == FieldFill::Red) {
        // Decided by the fill alone, not by the stored selection.
        restore(clicked);
        play.selRow = -1;
        play.selCol = -1;
        return play;
    }
    // The stored selection is restored whatever it shows now: after a digit it
    // is lime or white yet still selected.
    if (!nothingSelected(play))
        restore(play.board[play.selRow][play.selCol]);
    clicked.fill = FieldFill::Red;
    play.selRow = row;
    play.selCol = column;
    return play;
}

PlayState writeNumber(PlayState play, int digit)
{
    if (nothingSelected(play))
        return play;
    // The selection never names a given field, so no fill test is needed.
    BoardField& field = play.board[play.selRow][play.selCol];
    field.digit = digit;
    restore(field);
    return play;
}

PlayState clearField(const PlayState& play)
{
    return writeNumber(play, kEmptyEntry);
}

PlayState clearAll(PlayState play, int rows)
{
    for (int row = 0; row < rows; ++row) {
        for (BoardField& field : play.board[row]) {
            if (field.fill != FieldFill::Yellow)
                field = BoardField{};
        }
    }
    play.selRow = -1;
    play.selCol = -1;
    return play;
}

Board reveal(Board board, int rows, const Grid& solution)
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            BoardField& field = board[row][column];
            if (field.fill != FieldFill::Yellow)
                field = {FieldFill::Lime, solution[row][column]};
        }
    }
    return board;
}

Grid entriesOf(const Board& board, int rows)
{
    Grid entries{};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column)
            entries[row][column] = board[row][column].digit;
    return entries;
}
