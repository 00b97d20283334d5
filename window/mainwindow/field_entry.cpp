// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Selecting fields and writing digits with the mouse.
#include "window/accessibility/field_accessibility.h"
#include "window/board/board_widgets.h"
#include "window/mainwindow/tfquenlo.h"

namespace quenlo::window {

namespace {

// A click on field (row, column): selects it, deselects it, or ignores a given.
void SelectField(const ShapeMatrix& shapes, const TextMatrix& texts, int row, int column,
                 int& selRow, int& selCol)
{
    const ChangedFields changed =
        playOnFields(shapes, texts, selRow, selCol, [row, column](puzzle::PlayState play) {
            return puzzle::clickField(play, row, column);
        });
    if (changed[row][column])
        presentField(texts[row][column]);
}

// Writes a digit, or the empty text, into the selected field, if there is one.
void WriteNumber(const ShapeMatrix& shapes, const TextMatrix& texts, const QString& text,
                 int selRow, int selCol)
{
    // Writing leaves the selection as it is; the copies take it back.
    const ChangedFields changed = playOnFields(
        shapes, texts, selRow, selCol,
        [digit = digitOf(text)](puzzle::PlayState play) { return puzzle::enterDigit(play, digit); });
    if (selRow >= 0 && changed[selRow][selCol])
        presentField(texts[selRow][selCol]);
}

} // namespace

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

} // namespace quenlo::window
