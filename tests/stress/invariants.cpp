#include "invariants.h"

#include <algorithm>

namespace {

QString at(int r, int c)
{
    return QStringLiteral("(%1, %2)").arg(r).arg(c);
}

bool isDigitText(const QString& text)
{
    return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
}

struct Buttons {
    bool done;
    bool clearAll;
    bool show;
    bool operator==(const Buttons&) const = default;
};

Buttons buttonsOf(Phase phase)
{
    switch (phase) {
    case Phase::Solving:
        return {true, true, false};
    case Phase::Failed:
        return {false, false, true};
    case Phase::Solved:
    case Phase::Revealed:
        break;
    }
    return {false, false, false};
}

QString describe(const Buttons& b)
{
    auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    return QStringLiteral("Done %1, Clear all %2, Show %3")
        .arg(onOff(b.done), onOff(b.clearAll), onOff(b.show));
}

// The invariants of the puzzle state that hold between any two events.
void checkState(const Snapshot& s, QStringList& problems)
{
    // 1. sizes and levels
    if (s.rows < 4 || s.rows > 6 || s.level < 1 || s.level > 2)
        problems << QStringLiteral("invariant 1: rows %1, level %2").arg(s.rows).arg(s.level);
    if (s.newRows < 4 || s.newRows > 6 || s.newLevel < 1 || s.newLevel > 2)
        problems << QStringLiteral("invariant 1: next puzzle %1 rows, level %2")
                        .arg(s.newRows).arg(s.newLevel);
    const int rows = std::clamp(s.rows, 0, kMaxRows);

    // 2. the puzzle's rows shown, the others hidden
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const bool shown = r < rows;
            if (s.squareShown[r][c] != shown || s.textShown[r][c] != shown)
                problems << QStringLiteral("invariant 2: field %1 square %2, text %3 with %4 rows")
                                .arg(at(r, c), s.squareShown[r][c] ? "shown" : "hidden",
                                     s.textShown[r][c] ? "shown" : "hidden")
                                .arg(s.rows);
        }
    }

    // 3. a valid solution with its column sums, shown under the grid
    for (int r = 0; r < rows; ++r) {
        std::array<int, kColumns> seen{};
        for (int c = 0; c < kColumns; ++c) {
            const int d = s.grid[r][c];
            if (d < 0 || d > 9) {
                problems << QStringLiteral("invariant 3: solution %1 holds %2").arg(at(r, c)).arg(d);
                return;
            }
            ++seen[d];
            for (int dc = -1; dc <= 1 && r > 0; ++dc) {
                const int cc = c + dc;
                if (cc >= 0 && cc < kColumns && s.grid[r - 1][cc] == d)
                    problems << QStringLiteral("invariant 3: solution %1 and %2 both hold %3")
                                    .arg(at(r, c), at(r - 1, cc)).arg(d);
            }
        }
        if (std::count(seen.begin(), seen.end(), 1) != kColumns)
            problems << QStringLiteral("invariant 3: solution row %1 is not a permutation").arg(r);
    }
    const int sumTop = 592 - 60 * (kMaxRows - rows);
    for (int c = 0; c < kColumns; ++c) {
        int sum = 0;
        for (int r = 0; r < rows; ++r)
            sum += s.grid[r][c];
        if (s.sums[c] != sum)
            problems << QStringLiteral("invariant 3: column %1 sum %2, its digits add to %3")
                            .arg(c).arg(s.sums[c]).arg(sum);
        if (s.sumTexts[c] != QString::number(s.sums[c]) || s.sumTops[c] != sumTop)
            problems << QStringLiteral("invariant 3: sum text %1 shows \"%2\" at top %3, not %4 at %5")
                            .arg(c).arg(s.sumTexts[c]).arg(s.sumTops[c]).arg(s.sums[c]).arg(sumTop);
    }

    // 4. a yellow field shows its own solution digit; fields show only the four fills
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (s.fills[r][c] == Fill::Other)
                problems << QStringLiteral("fills: field %1 shows none of the four fills").arg(at(r, c));
            if (r < rows && s.fills[r][c] == Fill::Yellow
                && s.texts[r][c] != QString::number(s.grid[r][c]))
                problems << QStringLiteral("invariant 4: given %1 shows \"%2\", its solution is %3")
                                .arg(at(r, c), s.texts[r][c]).arg(s.grid[r][c]);
            // Every text, also of hidden rows, is empty or one digit.
            if (!s.texts[r][c].isEmpty() && !isDigitText(s.texts[r][c]))
                problems << QStringLiteral("texts: field %1 shows \"%2\"").arg(at(r, c), s.texts[r][c]);
        }
    }

    // 5. no selection, or a visible field that is not given
    const bool none = s.selRow == -1 && s.selCol == -1;
    const bool field = s.selRow >= 0 && s.selRow < rows && s.selCol >= 0 && s.selCol < kColumns;
    if (!none && !(field && s.fills[s.selRow][s.selCol] != Fill::Yellow))
        problems << QStringLiteral("invariant 5: selection (%1, %2) with %3 rows")
                        .arg(s.selRow).arg(s.selCol).arg(s.rows);

    // Exactly one size and one level carry the check mark, those of the next puzzle.
    const std::array<bool, 3> sizes{s.newRows == 4, s.newRows == 5, s.newRows == 6};
    const std::array<bool, 2> levels{s.newLevel == 1, s.newLevel == 2};
    if (s.sizeChecked != sizes || s.levelChecked != levels)
        problems << QStringLiteral("check marks: size %1%2%3, level %4%5 for %6 rows, level %7")
                        .arg(s.sizeChecked[0]).arg(s.sizeChecked[1]).arg(s.sizeChecked[2])
                        .arg(s.levelChecked[0]).arg(s.levelChecked[1])
                        .arg(s.newRows).arg(s.newLevel);

    if (!s.windowShown)
        problems << QStringLiteral("window: closed");

    // The keyboard reaches the tab-stop buttons only: never a field, a memo or Show.
    static const QStringList tabStops{"btDone", "bt1", "bt2", "bt3", "bt4", "bt5", "bt6",
                                      "bt7", "bt8", "bt9", "btClear", "btClearAll", "bt0"};
    if (!s.focus.isEmpty() && (!tabStops.contains(s.focus) || !s.focusEnabled))
        problems << QStringLiteral("focus: on %1 (%2)")
                        .arg(s.focus, s.focusEnabled ? "enabled" : "disabled");
}

// The range of given fields per column for rows and level.
std::pair<int, int> givenRange(int rows, int level)
{
    switch (rows) {
    case 4:
        return level == 1 ? std::pair{2, 3} : std::pair{2, 2};
    case 5:
        return level == 1 ? std::pair{2, 4} : std::pair{2, 3};
    default:
        return level == 1 ? std::pair{3, 5} : std::pair{2, 4};
    }
}

} // namespace

QStringList InvariantChecker::freshPuzzle(const Snapshot& s)
{
    QStringList problems;
    checkState(s, problems);
    const int rows = std::clamp(s.rows, 0, kMaxRows);
    const auto [least, most] = givenRange(s.rows, s.level);
    for (int c = 0; c < kColumns; ++c) {
        int given = 0;
        for (int r = 0; r < rows; ++r) {
            const bool yellow = s.fills[r][c] == Fill::Yellow;
            given += yellow ? 1 : 0;
            if (!yellow && !(s.fills[r][c] == Fill::White && s.texts[r][c].isEmpty()))
                problems << QStringLiteral("new puzzle: field %1 is %2 with \"%3\"")
                                .arg(at(r, c), fillName(s.fills[r][c]), s.texts[r][c]);
        }
        if (given < least || given > most)
            problems << QStringLiteral("new puzzle: column %1 has %2 givens, not %3..%4")
                            .arg(c).arg(given).arg(least).arg(most);
    }
    if (s.selRow != -1 || s.selCol != -1)
        problems << QStringLiteral("new puzzle: field (%1, %2) selected").arg(s.selRow).arg(s.selCol);
    const Buttons buttons{s.doneEnabled, s.clearAllEnabled, s.showEnabled};
    if (buttons != buttonsOf(Phase::Solving))
        problems << QStringLiteral("phases: a new puzzle shows %1").arg(describe(buttons));

    for (int r = 0; r < kMaxRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            givens_[r][c] = r < rows && s.fills[r][c] == Fill::Yellow ? s.texts[r][c] : QString();
    phase_ = Phase::Solving;
    return problems;
}

QStringList InvariantChecker::afterAction(const Snapshot& s, Action::Kind kind)
{
    QStringList problems;
    checkState(s, problems);

    // The givens stay as the last New made them, and no other field turns yellow.
    const int rows = std::clamp(s.rows, 0, kMaxRows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const bool given = !givens_[r][c].isEmpty();
            if (given && (s.fills[r][c] != Fill::Yellow || s.texts[r][c] != givens_[r][c]))
                problems << QStringLiteral("givens: given %1 \"%2\" now %3 with \"%4\"")
                                .arg(at(r, c), givens_[r][c], fillName(s.fills[r][c]), s.texts[r][c]);
            if (!given && s.fills[r][c] == Fill::Yellow)
                problems << QStringLiteral("givens: changeable field %1 turned yellow").arg(at(r, c));
        }
    }

    // The buttons show one phase, reached by a legal step: Done only from
    // solving, to solved or failed; Show only from failed, to revealed;
    // anything else leaves the phase as it was.
    const Buttons buttons{s.doneEnabled, s.clearAllEnabled, s.showEnabled};
    Phase next = phase_;
    if (kind == Action::Kind::Done && phase_ == Phase::Solving)
        next = s.showEnabled ? Phase::Failed : Phase::Solved;
    else if (kind == Action::Kind::Show && phase_ == Phase::Failed)
        next = Phase::Revealed;
    if (buttons != buttonsOf(next))
        problems << QStringLiteral("phases: from %1 the buttons show %2")
                        .arg(phaseName(phase_), describe(buttons));
    phase_ = next;
    return problems;
}
