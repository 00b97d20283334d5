// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "invariants.h"

#include "shared/expected.h"
#include "shared/oracles.h"
#include "window/mainwindow/layout_geometry.h"

#include <algorithm>

using namespace quenlo::window;

namespace {

QString at(int r, int c)
{
    return QStringLiteral("(%1, %2)").arg(r).arg(c);
}

bool isDigitText(const QString& text)
{
    return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
}

int shownRows(const Snapshot& s)
{
    return std::clamp(s.rows, 0, kMaxRows);
}

// The buttons of a phase; Done and Clear all only where the driver reads them.
struct Buttons {
    std::optional<bool> done;
    std::optional<bool> clearAll;
    bool show = false;
    bool operator==(const Buttons&) const = default;
};

Buttons buttonsOf(Phase phase, bool withWindow)
{
    auto seen = [withWindow](bool on) { return withWindow ? std::optional(on) : std::nullopt; };
    switch (phase) {
    case Phase::Solving:
        return {seen(true), seen(true), false};
    case Phase::Failed:
        return {seen(false), seen(false), true};
    case Phase::Solved:
    case Phase::Revealed:
        break;
    }
    return {seen(false), seen(false), false};
}

Buttons buttonsOf(const Snapshot& s)
{
    if (!s.window)
        return {std::nullopt, std::nullopt, s.showEnabled};
    return {s.window->doneEnabled, s.window->clearAllEnabled, s.showEnabled};
}

QString describe(const Buttons& b)
{
    return oracle::phaseText(b.done, b.clearAll, b.show);
}

// 1. Sizes and levels: 4 to 6 rows, level 1 or 2, for this puzzle and the next.
void checkSizesAndLevels(const Snapshot& s, QStringList& problems)
{
    if (s.rows < 4 || s.rows > 6)
        problems << QStringLiteral("invariant 1: %1 rows").arg(s.rows);
    if (!s.window)
        return; // the screen shows no level
    const WindowState& w = *s.window;
    if (w.level < 1 || w.level > 2)
        problems << QStringLiteral("invariant 1: level %1").arg(w.level);
    if (w.newRows < 4 || w.newRows > 6 || w.newLevel < 1 || w.newLevel > 2)
        problems << QStringLiteral("invariant 1: next puzzle %1 rows, level %2")
                        .arg(w.newRows).arg(w.newLevel);
}

// 2. The puzzle's rows shown, the others hidden.
void checkShownRows(const Snapshot& s, QStringList& problems)
{
    const int rows = shownRows(s);
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const bool shown = r < rows;
            const bool textShown = s.window ? s.window->textShown[r][c] : s.squareShown[r][c];
            if (s.squareShown[r][c] != shown || textShown != shown)
                problems << QStringLiteral("invariant 2: field %1 square %2, text %3 with %4 rows")
                                .arg(at(r, c), s.squareShown[r][c] ? "shown" : "hidden",
                                     textShown ? "shown" : "hidden")
                                .arg(s.rows);
        }
    }
}

void checkSolution(const WindowState& w, int rows, QStringList& problems)
{
    if (const QString problem = oracle::solutionProblem(w.grid, rows, w.sums); !problem.isEmpty())
        problems << QStringLiteral("invariant 3: solution: ") + problem;
    for (int c = 0; c < kColumns; ++c) {
        if (w.sumTexts[c] != QString::number(w.sums[c]))
            problems << QStringLiteral("invariant 3: sum text %1 shows \"%2\", not %3")
                            .arg(c).arg(w.sumTexts[c]).arg(w.sums[c]);
    }
}

// 3. A valid solution with its column sums, shown under the grid.
void checkSolutionAndSums(const Snapshot& s, QStringList& problems)
{
    const int rows = shownRows(s);
    if (s.window)
        checkSolution(*s.window, rows, problems);
    const int top = layout::sumTop(rows);
    for (int c = 0; c < kColumns; ++c) {
        if (s.sumTops[c] != top)
            problems << QStringLiteral("invariant 3: sum %1 stands at top %2, not %3")
                            .arg(c).arg(s.sumTops[c]).arg(top);
    }
}

// 4. A yellow field shows its own solution digit; fields show only the four
// fills (a hidden one may be unseen), texts are empty or one digit.
void checkFillsAndTexts(const Snapshot& s, QStringList& problems)
{
    const int rows = shownRows(s);
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Fill fill = s.fills[r][c];
            if (fill == Fill::Other || (fill == Fill::Unseen && s.squareShown[r][c]))
                problems << QStringLiteral("fills: field %1 shows none of the four fills").arg(at(r, c));
            if (!s.window)
                continue;
            const QString& text = s.window->texts[r][c];
            if (r < rows && fill == Fill::Yellow && text != QString::number(s.window->grid[r][c]))
                problems << QStringLiteral("invariant 4: given %1 shows \"%2\", its solution is %3")
                                .arg(at(r, c), text).arg(s.window->grid[r][c]);
            // Every text, also of hidden rows, is empty or one digit.
            if (!text.isEmpty() && !isDigitText(text))
                problems << QStringLiteral("texts: field %1 shows \"%2\"").arg(at(r, c), text);
        }
    }
}

// 5. No selection, or a visible field that is not given. The selection lives
// inside the game: a screen does not show it, as a red field outlasts it
// after Done (the model follows the fills).
void checkSelection(const Snapshot& s, QStringList& problems)
{
    if (!s.window)
        return;
    const int rows = shownRows(s);
    const int row = s.window->selRow;
    const int column = s.window->selCol;
    const bool none = row == -1 && column == -1;
    const bool field = row >= 0 && row < rows && column >= 0 && column < kColumns;
    const bool selectable = field && s.fills[row][column] != Fill::Yellow;
    if (!none && !selectable)
        problems << QStringLiteral("invariant 5: selection (%1, %2) with %3 rows")
                        .arg(row).arg(column).arg(s.rows);
}

// Exactly one size and one level carry the check mark, those of the next
// puzzle; the window stays open; the keyboard reaches the tab-stop buttons
// only: never a field, a memo or Show.
void checkMenusWindowAndFocus(const WindowState& w, QStringList& problems)
{
    const std::array<bool, 3> sizes{w.newRows == 4, w.newRows == 5, w.newRows == 6};
    const std::array<bool, 2> levels{w.newLevel == 1, w.newLevel == 2};
    if (w.sizeChecked != sizes || w.levelChecked != levels)
        problems << QStringLiteral("check marks: size %1%2%3, level %4%5 for %6 rows, level %7")
                        .arg(w.sizeChecked[0]).arg(w.sizeChecked[1]).arg(w.sizeChecked[2])
                        .arg(w.levelChecked[0]).arg(w.levelChecked[1])
                        .arg(w.newRows).arg(w.newLevel);

    if (!w.windowShown)
        problems << QStringLiteral("window: closed");

    static const QStringList tabStops{"btDone", "bt1", "bt2", "bt3", "bt4", "bt5", "bt6",
                                      "bt7", "bt8", "bt9", "btClear", "btClearAll", "bt0"};
    if (!w.focus.isEmpty() && (!tabStops.contains(w.focus) || !w.focusEnabled))
        problems << QStringLiteral("focus: on %1 (%2)")
                        .arg(w.focus, w.focusEnabled ? "enabled" : "disabled");
}

// The invariants of the puzzle state that hold between any two events.
void checkState(const Snapshot& s, QStringList& problems)
{
    checkSizesAndLevels(s, problems);
    checkShownRows(s, problems);
    checkSolutionAndSums(s, problems);
    checkFillsAndTexts(s, problems);
    checkSelection(s, problems);
    if (s.window)
        checkMenusWindowAndFocus(*s.window, problems);
}

QString textAt(const Snapshot& s, int r, int c)
{
    return s.window ? s.window->texts[r][c] : QString();
}

} // namespace

QStringList InvariantChecker::freshPuzzle(const Snapshot& s, int level)
{
    QStringList problems;
    checkState(s, problems);
    const int rows = shownRows(s);
    // A puzzle of another size or level is reported by invariant 1.
    const expected::GivenRange range = expected::givensPerColumn(
        std::clamp(s.rows, 4, 6), std::clamp(s.window ? s.window->level : level, 1, 2));
    const int least = range.minimum;
    const int most = range.maximum;
    for (int c = 0; c < kColumns; ++c) {
        int given = 0;
        for (int r = 0; r < rows; ++r) {
            const bool yellow = s.fills[r][c] == Fill::Yellow;
            given += yellow ? 1 : 0;
            const bool blank = s.fills[r][c] == Fill::White && textAt(s, r, c).isEmpty();
            if (!yellow && !blank)
                problems << QStringLiteral("new puzzle: field %1 is %2 with \"%3\"")
                                .arg(at(r, c), fillName(s.fills[r][c]), textAt(s, r, c));
        }
        if (given < least || given > most)
            problems << QStringLiteral("new puzzle: column %1 has %2 givens, not %3..%4")
                            .arg(c).arg(given).arg(least).arg(most);
    }
    if (s.window && (s.window->selRow != -1 || s.window->selCol != -1))
        problems << QStringLiteral("new puzzle: field (%1, %2) selected")
                        .arg(s.window->selRow).arg(s.window->selCol);
    const Buttons buttons = buttonsOf(s);
    if (buttons != buttonsOf(Phase::Solving, s.window.has_value()))
        problems << QStringLiteral("phases: a new puzzle shows %1").arg(describe(buttons));

    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const bool given = r < rows && s.fills[r][c] == Fill::Yellow;
            givens_[r][c] = {given, given ? textAt(s, r, c) : QString()};
        }
    }
    phase_ = Phase::Solving;
    return problems;
}

QStringList InvariantChecker::afterAction(const Snapshot& s, Action::Kind kind)
{
    QStringList problems;
    checkState(s, problems);

    // The givens stay as the last New made them, and no other field turns yellow.
    const int rows = shownRows(s);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Given& g = givens_[r][c];
            if (g.given && (s.fills[r][c] != Fill::Yellow || textAt(s, r, c) != g.text))
                problems << QStringLiteral("givens: given %1 \"%2\" now %3 with \"%4\"")
                                .arg(at(r, c), g.text, fillName(s.fills[r][c]), textAt(s, r, c));
            if (!g.given && s.fills[r][c] == Fill::Yellow)
                problems << QStringLiteral("givens: changeable field %1 turned yellow").arg(at(r, c));
        }
    }

    // The buttons show one phase, reached by a legal step: Done only from
    // solving, to solved or failed; Show only from failed, to revealed;
    // anything else leaves the phase as it was.
    const Buttons buttons = buttonsOf(s);
    Phase next = phase_;
    if (kind == Action::Kind::Done && phase_ == Phase::Solving)
        next = s.showEnabled ? Phase::Failed : Phase::Solved;
    else if (kind == Action::Kind::Show && phase_ == Phase::Failed)
        next = Phase::Revealed;
    if (buttons != buttonsOf(next, s.window.has_value()))
        problems << QStringLiteral("phases: from %1 the buttons show %2")
                        .arg(phaseName(phase_), describe(buttons));
    phase_ = next;
    return problems;
}
