// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Show: reveals the stored solution after a failed check.
#include "window/accessibility/field_accessibility.h"
#include "window/board/board_widgets.h"
#include "window/mainwindow/tfquenlo.h"
#include "window/texts/texts.h"

#include <QPushButton>

namespace quenlo::window {

void TfQuenlo::btShowClick(QObject*)
{
    // Every field that is not given is rewritten, whatever it showed; the
    // selection is left as it is.
    playOnFields(aShapes, aLabels, iSelRow, iSelCol, [this](puzzle::PlayState play) {
        return puzzle::reveal(play, iRows, aGrid);
    });
    btShow->setEnabled(false);
    presentMessage(this, texts::solutionShownSpoken());
}

} // namespace quenlo::window
