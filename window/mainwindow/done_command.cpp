// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Done: judges the player's grid and closes the puzzle for solving.
#include "puzzle/verdict.h"
#include "window/board/board_widgets.h"
#include "window/mainwindow/tfquenlo.h"
#include "window/texts/texts.h"

#include <QPushButton>

namespace quenlo::window {

void TfQuenlo::btDoneClick(QObject*)
{
    // No field is selected afterwards, though a red field stays red.
    iSelRow = -1;
    iSelCol = -1;

    // The field texts are the only record of the player's digits.
    const puzzle::Grid entries = readEntries(aLabels, iRows);
    const bool solved = puzzle::isSolved(entries, iRows, aSums);

    seams_.showMessage(this, texts::gameTitle(),
                       solved ? texts::solvedVerdict() : texts::failedVerdict());

    if (!solved)
        btShow->setEnabled(true);
    btDone->setEnabled(false);
    btClearAll->setEnabled(false);
}

} // namespace quenlo::window
