// Show: reveals the stored solution after a failed check.
#include "window/field_colours.h"
#include "window/tfquenlo.h"
#include "window/tshape.h"
#include "window/tstatictext.h"

#include <QPushButton>

void TfQuenlo::btShowClick(QObject*)
{
    // Every field that is not given is rewritten, whatever it showed; the
    // selection is left as it is.
    for (int row = 0; row < iRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (aShapes[row][column]->brushColor() == kYellow)
                continue;
            aShapes[row][column]->setBrushColor(kLime);
            aLabels[row][column]->setText(QString::number(aGrid[row][column]));
        }
    }
    btShow->setEnabled(false);
}
