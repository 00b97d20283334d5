// What must hold of the window between any two actions, whatever was played
// before: the puzzle state's invariants, givens that stay as New made them,
// the phases of the three buttons and the steps between them, the check marks.
#pragma once

#include "play_action.h"
#include "play_snapshot.h"

#include <QStringList>

class InvariantChecker {
public:
    // Right after the window was made or Puzzle > New ran: checks the fresh
    // puzzle and remembers its givens.
    QStringList freshPuzzle(const Snapshot& s);

    // After any other action of the given kind.
    QStringList afterAction(const Snapshot& s, Action::Kind kind);

    Phase phase() const { return phase_; }

private:
    FieldArray<QString> givens_; // the digit of each given field since the last New, else empty
    Phase phase_ = Phase::Solving;
};
