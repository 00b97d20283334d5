// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/board/board_widgets.h"

#include "puzzle/expects.h"
#include "window/board/field_colours.h"
#include "window/widgets/tshape.h"
#include "window/widgets/tstatictext.h"

namespace quenlo::window {

using puzzle::Board;
using puzzle::BoardField;
using puzzle::PlayState;

namespace {

void paint(TShape* shape, TStaticText* text, const BoardField& field)
{
    text->setText(field.digit == puzzle::kEmpty ? QString() : QString::number(field.digit));
    shape->setBrushColor(colourOf(field.state));
}

} // namespace

int digitOf(const QString& text)
{
    return text.isEmpty() ? puzzle::kEmpty : text.toInt();
}

BoardField fieldOf(const QColor& square, const QString& text)
{
    return {fillOf(square).value_or(puzzle::FieldState::Empty), digitOf(text)};
}

Board readBoard(const ShapeMatrix& shapes, const TextMatrix& texts)
{
    Board board;
    for (int row = 0; row < puzzle::kMaxRows; ++row)
        for (int column = 0; column < puzzle::kColumns; ++column)
            board[row][column] = fieldOf(shapes[row][column]->brushColor(), texts[row][column]->text());
    return board;
}

puzzle::Grid readEntries(const TextMatrix& texts, int rows)
{
    QUENLO_EXPECTS(rows >= 0 && rows <= puzzle::kMaxRows);
    puzzle::Grid entries{};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < puzzle::kColumns; ++column)
            entries[row][column] = digitOf(texts[row][column]->text());
    return entries;
}

ChangedFields playOnFields(const ShapeMatrix& shapes, const TextMatrix& texts, int& selRow,
                           int& selCol, const PlayRule& rule)
{
    const Board before = readBoard(shapes, texts);
    const PlayState after = rule({before, selRow, selCol});
    ChangedFields changed{};
    for (int row = 0; row < puzzle::kMaxRows; ++row) {
        for (int column = 0; column < puzzle::kColumns; ++column) {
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
        for (int column = 0; column < puzzle::kColumns; ++column)
            paint(shapes[row][column], texts[row][column], board[row][column]);
}

} // namespace quenlo::window
