// Done: judges the player's grid and closes the puzzle for solving.
#include "puzzle/verdict.h"
#include "window/tfquenlo.h"
#include "window/tstatictext.h"

#include <QPushButton>

void TfQuenlo::btDoneClick(QObject*)
{
    // No field is selected afterwards, though a red field stays red.
    iSelRow = -1;
    iSelCol = -1;

    // The field texts are the only record of the player's digits.
    Grid entries{};
    for (int row = 0; row < iRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const QString text = aLabels[row][column]->text();
            entries[row][column] = text.isEmpty() ? kEmptyEntry : text.toInt();
        }
    }
    const bool solved = isSolved(entries, iRows, aSums);

    seams_.showMessage(this, QStringLiteral("Quenlo"),
                       solved ? QStringLiteral("You have successfully solved this Quenlo puzzle!")
                              : QStringLiteral("Sorry. Your numbers are no valid solution of this "
                                               "Quenlo puzzle !"));

    if (!solved)
        btShow->setEnabled(true);
    btDone->setEnabled(false);
    btClearAll->setEnabled(false);
}
