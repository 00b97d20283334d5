// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/board_widgets.h"

#include "window/field_colours.h"
#include "window/tshape.h"
#include "window/tstatictext.h"

namespace {

FieldFill fillOf(const QColor& colour)
{
    if (colour == kYellow)
        return FieldFill::Yellow;
    if (colour == kRed)
        return FieldFill::Red;
    if (colour == kLime)
        return FieldFill::Lime;
    return FieldFill::White;
}

const QColor& colourOf(FieldFill fill)
{
    switch (fill) {
    case FieldFill::Yellow:
        return kYellow;
    case FieldFill::Red:
        return kRed;
    case FieldFill::Lime:
        return kLime;
    case FieldFill::White:
        break;
    }
    return kWhite;
}

void paint(TShape* shape, TStaticText* text, const BoardField& field)
{
    text->setText(field.digit == kEmptyEntry ? QString() : QString::number(field.digit));
    shape->setBrushColor(colourOf(field.fill));
}

} // namespace

Board readBoard(const ShapeMatrix& shapes, const TextMatrix& texts)
{
    Board board;
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // A text is empty or one digit, so plain decimal conversion reads it.
            const QString text = texts[row][column]->text();
            board[row][column] = {fillOf(shapes[row][column]->brushColor()),
                                  text.isEmpty() ? kEmptyEntry : text.toInt()};
        }
    }
    return board;
}

void paintChanges(ShapeMatrix& shapes, TextMatrix& texts, const Board& before, const Board& after)
{
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (after[row][column] != before[row][column])
                paint(shapes[row][column], texts[row][column], after[row][column]);
        }
    }
}

void paintRows(ShapeMatrix& shapes, TextMatrix& texts, const Board& board, int rows)
{
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column)
            paint(shapes[row][column], texts[row][column], board[row][column]);
}
