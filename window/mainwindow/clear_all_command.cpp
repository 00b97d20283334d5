// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Clear all: empties every changeable field of the puzzle on screen.
#include "window/accessibility/field_accessibility.h"
#include "window/board/board_widgets.h"
#include "window/mainwindow/tfquenlo.h"
#include "window/texts/texts.h"

namespace quenlo::window {

void TfQuenlo::btClearAllClick(QObject*)
{
    playOnFields(aShapes, aLabels, iSelRow, iSelCol, [this](puzzle::PlayState play) {
        return puzzle::clearAll(play, iRows);
    });
    presentMessage(this, texts::clearedAllSpoken());
}

} // namespace quenlo::window
