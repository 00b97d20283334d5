// Puzzle > New: a fresh random puzzle of the chosen size and level.
#include "puzzle/givens.h"
#include "puzzle/solution.h"
#include "window/field_colours.h"
#include "window/layout_geometry.h"
#include "window/tfquenlo.h"
#include "window/tshape.h"
#include "window/tstatictext.h"

#include <QPushButton>

void TfQuenlo::mPuzzleNewClick(QObject*)
{
    iRows = iNewRows;
    iLevel = iNewLevel;
    iSelRow = -1;
    iSelCol = -1;

    // Rows beyond the puzzle are hidden; they keep their texts and colours.
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            aShapes[row][column]->setVisible(row < iRows);
            aLabels[row][column]->setVisible(row < iRows);
        }
    }
    // The sums stand 8 pixels under the lowest row in use.
    for (TStaticText* sumText : aSumLabels)
        sumText->move(sumText->x(), layout::sumTop(iRows));

    aSums.fill(0);
    buildSolution(aGrid, iRows, *random_);
    chooseGivens(aGrid, iRows, givenRange(iRows, iLevel), *random_);

    for (int row = 0; row < iRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            int& cell = aGrid[row][column];
            if (cell >= kGivenMark) {
                cell -= kGivenMark;
                aLabels[row][column]->setText(QString::number(cell));
                aShapes[row][column]->setBrushColor(kYellow);
            } else {
                aLabels[row][column]->setText(QString());
                aShapes[row][column]->setBrushColor(kWhite);
            }
        }
    }

    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < iRows; ++row)
            aSums[column] += aGrid[row][column];
        aSumLabels[column]->setText(QString::number(aSums[column]));
    }

    btDone->setEnabled(true);
    btClearAll->setEnabled(true);
    btShow->setEnabled(false);
}
