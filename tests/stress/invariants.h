// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What must hold of the window between any two actions, whatever was played
// before: the puzzle state's invariants, givens that stay as New made them,
// the phases of the three buttons and the steps between them, the check marks.
// Each check reads what the driver saw; the window's own state where it has it.
#pragma once

#include "play_action.h"
#include "play_snapshot.h"

#include <QStringList>

class InvariantChecker {
public:
    // Right after the game was started or Puzzle > New ran: checks the fresh
    // puzzle and remembers its givens. The level counts where the snapshot
    // does not show one.
    QStringList freshPuzzle(const Snapshot& s, int level);

    // After any other action of the given kind.
    QStringList afterAction(const Snapshot& s, Action::Kind kind);

    Phase phase() const { return phase_; }

private:
    struct Given {
        bool given = false;
        QString text; // its digit, where the driver reads texts
    };
    FieldArray<Given> givens_; // since the last New
    Phase phase_ = Phase::Solving;
};
