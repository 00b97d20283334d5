// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Puzzle > New: a fresh random puzzle of the chosen size and level.
#include "puzzle/new_puzzle.h"
#include "window/accessibility/field_accessibility.h"
#include "window/board/board_widgets.h"
#include "window/mainwindow/layout_geometry.h"
#include "window/mainwindow/tfquenlo.h"
#include "window/texts/texts.h"
#include "window/widgets/tshape.h"
#include "window/widgets/tstatictext.h"

#include <QPushButton>

#include <algorithm>

namespace quenlo::window {

void TfQuenlo::mPuzzleNewClick(QObject*)
{
    // FormCreate seeds the generator before it first runs New: a New without
    // one is a fault of the program (qFatal ends it; the return says so).
    if (!random_) {
        qFatal("Puzzle > New ran before FormCreate seeded the generator");
        return;
    }
    iRows = iNewRows;
    iLevel = iNewLevel;
    iSelRow = -1;
    iSelCol = -1;

    // Rows beyond the puzzle are hidden; they keep their texts and colours.
    for (int row = 0; row < puzzle::kMaxRows; ++row) {
        for (int column = 0; column < puzzle::kColumns; ++column) {
            aShapes[row][column]->setVisible(row < iRows);
            aLabels[row][column]->setVisible(row < iRows);
        }
    }
    // The sums stand 8 pixels under the lowest row in use.
    for (TStaticText* sumText : aSumLabels)
        sumText->move(sumText->x(), layout::sumTop(iRows));

    // The solution of the rows in use is renewed; the hidden rows keep theirs.
    const puzzle::Puzzle puzzle = puzzle::makePuzzle(iRows, iLevel, *random_);
    std::copy_n(puzzle.solution.begin(), iRows, aGrid.begin());
    aSums = puzzle.sums;
    paintRows(aShapes, aLabels, puzzle.board, iRows);
    for (int column = 0; column < puzzle::kColumns; ++column)
        aSumLabels[column]->setText(QString::number(aSums[column]));

    btDone->setEnabled(true);
    btClearAll->setEnabled(true);
    btShow->setEnabled(false);
    presentMessage(this, texts::newPuzzleSpoken(iRows));
}

} // namespace quenlo::window
