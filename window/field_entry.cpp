// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Selecting fields and writing digits with the mouse.
#include "window/board_widgets.h"
#include "window/field_accessibility.h"
#include "window/spoken_texts.h"
#include "window/tfquenlo.h"

// Each routine reads the fields into the board model, applies its rule there
// and paints back what the rule changed.

void SelectField(ShapeMatrix& shapes, TextMatrix& texts, int row, int column,
                 int& selRow, int& selCol)
{
    const Board before = readBoard(shapes, texts);
    const PlayState after = selectField({before, selRow, selCol}, row, column);
    paintChanges(shapes, texts, before, after.board);
    selRow = after.selRow;
    selCol = after.selCol;
    if (after.board[row][column] != before[row][column])
        presentField(texts[row][column]);
}

void WriteNumber(ShapeMatrix& shapes, TextMatrix& texts, const QString& text,
                 int selRow, int selCol)
{
    const Board before = readBoard(shapes, texts);
    const PlayState after = writeNumber({before, selRow, selCol},
                                        text.isEmpty() ? kEmptyEntry : text.toInt());
    paintChanges(shapes, texts, before, after.board);
    if (selRow >= 0 && after.board[selRow][selCol] != before[selRow][selCol])
        presentField(texts[selRow][selCol]);
}

#define QUENLO_DEFINE_FIELD_HANDLER(r, c)                         \
    void TfQuenlo::laGrid##r##c##Click(QObject*)                  \
    {                                                             \
        SelectField(aShapes, aLabels, r, c, iSelRow, iSelCol);    \
    }
QUENLO_FOR_EACH_FIELD(QUENLO_DEFINE_FIELD_HANDLER)
#undef QUENLO_DEFINE_FIELD_HANDLER

#define QUENLO_DEFINE_DIGIT_HANDLER(d)                                              \
    void TfQuenlo::bt##d##Click(QObject*)                                           \
    {                                                                               \
        WriteNumber(aShapes, aLabels, QStringLiteral(#d), iSelRow, iSelCol);        \
    }
QUENLO_FOR_EACH_COLUMN(QUENLO_DEFINE_DIGIT_HANDLER)
#undef QUENLO_DEFINE_DIGIT_HANDLER

void TfQuenlo::btClearClick(QObject*)
{
    WriteNumber(aShapes, aLabels, QString(), iSelRow, iSelCol);
}

void TfQuenlo::btClearAllClick(QObject*)
{
    const Board before = readBoard(aShapes, aLabels);
    const PlayState after = clearAll({before, iSelRow, iSelCol}, iRows);
    paintChanges(aShapes, aLabels, before, after.board);
    iSelRow = after.selRow;
    iSelCol = after.selCol;
    presentMessage(this, kClearedAllSpoken);
}
