// Selecting fields and writing digits with the mouse.
#include "window/field_colours.h"
#include "window/tfquenlo.h"
#include "window/tshape.h"
#include "window/tstatictext.h"

namespace {

// When the selection leaves a field, its fill shows again what it holds.
void restoreField(ShapeMatrix& shapes, TextMatrix& texts, int row, int column)
{
    shapes[row][column]->setBrushColor(texts[row][column]->text().isEmpty() ? kWhite : kLime);
}

} // namespace

void SelectField(ShapeMatrix& shapes, TextMatrix& texts, int row, int column,
                 int& selRow, int& selCol)
{
    const QColor fill = shapes[row][column]->brushColor();
    if (fill == kYellow)
        return; // givens cannot be selected, and the selection stays
    if (fill == kRed) {
        restoreField(shapes, texts, row, column);
        selRow = -1;
        selCol = -1;
        return;
    }
    // The stored selection is restored whatever it shows now: after a digit it
    // is lime or white yet still selected.
    if (selRow != -1 && selCol != -1)
        restoreField(shapes, texts, selRow, selCol);
    shapes[row][column]->setBrushColor(kRed);
    selRow = row;
    selCol = column;
}

void WriteNumber(ShapeMatrix& shapes, TextMatrix& texts, const QString& text,
                 int selRow, int selCol)
{
    if (selRow == -1 || selCol == -1)
        return;
    // The selection never names a given field, so no colour test is needed.
    texts[selRow][selCol]->setText(text);
    shapes[selRow][selCol]->setBrushColor(text.isEmpty() ? kWhite : kLime);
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
    for (int row = 0; row < iRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (aShapes[row][column]->brushColor() != kYellow) {
                aShapes[row][column]->setBrushColor(kWhite);
                aLabels[row][column]->setText(QString());
            }
        }
    }
    iSelRow = -1;
    iSelCol = -1;
}
