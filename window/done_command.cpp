// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Done: judges the player's grid and closes the puzzle for solving.
#include "puzzle/verdict.h"
#include "window/board_widgets.h"
#include "window/message_texts.h"
#include "window/tfquenlo.h"

#include <QPushButton>

void TfQuenlo::btDoneClick(QObject*)
{
    // No field is selected afterwards, though a red field stays red.
    iSelRow = -1;
    iSelCol = -1;

    // The field texts are the only record of the player's digits.
    const Grid entries = quenlo::rules::entriesOf(readBoard(aShapes, aLabels), iRows);
    const bool solved = quenlo::rules::isSolved(entries, iRows, aSums);

    seams_.showMessage(this, kGameTitle, solved ? kSolvedText : kFailedText);

    if (!solved)
        btShow->setEnabled(true);
    btDone->setEnabled(false);
    btClearAll->setEnabled(false);
}
