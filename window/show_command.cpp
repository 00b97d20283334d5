// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Show: reveals the stored solution after a failed check.
#include "window/board_widgets.h"
#include "window/field_accessibility.h"
#include "window/spoken_texts.h"
#include "window/tfquenlo.h"

#include <QPushButton>

void TfQuenlo::btShowClick(QObject*)
{
    // Every field that is not given is rewritten, whatever it showed; the
    // selection is left as it is.
    playOnFields(aShapes, aLabels, iSelRow, iSelCol, [this](quenlo::rules::PlayState play) {
        return quenlo::rules::reveal(play, iRows, aGrid);
    });
    btShow->setEnabled(false);
    presentMessage(this, kSolutionShownSpoken);
}
