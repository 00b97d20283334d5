// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/board_widgets.h"

#include "window/field_colours.h"
#include "window/tshape.h"
#include "window/tstatictext.h"

using quenlo::rules::Board;
using quenlo::rules::BoardField;
using quenlo::rules::PlayState;

namespace {

void paint(TShape* shape, TStaticText* text, const BoardField& field)
{
    text->setText(field.digit == quenlo::rules::kEmpty ? QString() : QString::number(field.digit));
    shape->setBrushColor(colourOf(field.fill));
}

} // namespace

Board readBoard(const ShapeMatrix& shapes, const TextMatrix& texts)
{
    Board board;
    for (int row = 0; row < kMaxRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            board[row][column] = fieldOf(shapes[row][column]->brushColor(), texts[row][column]->text());
    return board;
}

ChangedFields playOnFields(const ShapeMatrix& shapes, const TextMatrix& texts, int& selRow,
                           int& selCol, const PlayRule& rule)
{
    const Board before = readBoard(shapes, texts);
    const PlayState after = rule({before, selRow, selCol});
    ChangedFields changed{};
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            changed[row][column] = after.board[row][column] != before[row][column];
            if (changed[row][column])
                paint(shapes[row][column], texts[row][column], after.board[row][column]);
        }
    }
    selRow = after.selRow;
    selCol = after.selCol;
    return changed;
}

void paintRows(const ShapeMatrix& shapes, const TextMatrix& texts, const Board& board, int rows)
{
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column)
            paint(shapes[row][column], texts[row][column], board[row][column]);
}
