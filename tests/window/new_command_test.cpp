// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Puzzle > New on a window: the puzzle it makes for each size and level, the
// rows it shows and hides, and what it resets from any phase.
#include "shared/expected.h"
#include "shared/quenlo_test_access.h"
#include "window/board/field_colours.h"
#include "window/mainwindow/layout_geometry.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <array>

using namespace quenlo::window;
using quenlo::puzzle::Grid;
using quenlo::puzzle::kColumns;
using quenlo::puzzle::kMaxRows;

namespace {

// Triggers the size option, then the level option. Any rows value other than 4 or 5 picks size 6,
// and any level other than 1 picks level 2. The puzzle on screen stays as it is until mPuzzleNew
// is triggered, so callers that want the new size must do that next.
void choose(TestWindow& w, int rows, int level)
{
    (rows == 4 ? w->mOptionsSize4 : rows == 5 ? w->mOptionsSize5 : w->mOptionsSize6)->trigger();
    (level == 1 ? w->mOptionsLevel1 : w->mOptionsLevel2)->trigger();
}

// Returns the button that writes this digit. The digit indexes the array directly, so it must lie
// in 0 to 9.
QPushButton* digitButton(TestWindow& w, int digit)
{
    const std::array<QPushButton*, kColumns> buttons{w->bt0, w->bt1, w->bt2, w->bt3, w->bt4,
                                                     w->bt5, w->bt6, w->bt7, w->bt8, w->bt9};
    return buttons[digit];
}

void clickField(TestWindow& w, int row, int column)
{
    // The event goes to the label widget itself rather than to a point in the window, so no window
    // coordinates are needed here.
    QTest::mouseClick(QuenloTestAccess::labels(*w)[row][column], Qt::LeftButton);
}

// Everything New makes, field by field, with the sums: for comparing puzzles
// and for seeing that nothing changed.
QStringList snapshot(const TestWindow& w)
{
    QStringList state{QStringLiteral("rows %1 level %2").arg(QuenloTestAccess::rows(*w))
                          .arg(QuenloTestAccess::level(*w)),
                      phaseOf(*w)};
    // Covers the rows not in use as well, so a change to a hidden row's digit, fill or text shows
    // up in a comparison too.
    const Grid& grid = QuenloTestAccess::grid(*w);
    for (int r = 0; r < kMaxRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            state << QStringLiteral("%1 %2 '%3' %4")
                         .arg(grid[r][c])
                         .arg(w.fill(r, c).name(), w.text(r, c),
                              QuenloTestAccess::labels(*w)[r][c]->isHidden() ? "hidden" : "shown");
    // The y position is recorded because the sums sit directly below the rows in use and move when
    // the size changes.
    for (TStaticText* sum : QuenloTestAccess::sumLabels(*w))
        state << QStringLiteral("%1 at %2").arg(sum->text()).arg(sum->y());
    return state;
}

// What is wrong with the puzzle on screen, if anything, for a fresh puzzle of
// this size and level; each step names the first problem it finds.
QString stateProblem(const TestWindow& w, int rows, int level)
{
    // An empty string means no problem, here and in the other checks that puzzleProblem combines.
    if (QuenloTestAccess::rows(*w) != rows || QuenloTestAccess::level(*w) != level)
        return QStringLiteral("puzzle of %1 rows, level %2").arg(QuenloTestAccess::rows(*w))
            .arg(QuenloTestAccess::level(*w));
    // A row or a column of -1 stands for no selection; both must be -1, so a half-reset selection
    // is reported too.
    if (QuenloTestAccess::selRow(*w) != -1 || QuenloTestAccess::selCol(*w) != -1)
        return QStringLiteral("a field is selected");
    if (phaseOf(*w) != phase::kSolving)
        return phaseOf(*w);
    return {};
}

// Rows in use shown, each field given (yellow, its digit) or open (white,
// empty); the other rows hidden.
QString fieldsProblem(const TestWindow& w, int rows)
{
    const Grid& grid = QuenloTestAccess::grid(*w);
    const auto& shapes = QuenloTestAccess::shapes(*w);
    const auto& labels = QuenloTestAccess::labels(*w);
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QString where = QStringLiteral("field %1,%2").arg(r).arg(c);
            if (r >= rows) {
                // isHidden() reports an explicit hide, so the answer does not depend on whether
                // the window itself is on screen.
                if (!shapes[r][c]->isHidden() || !labels[r][c]->isHidden())
                    return where + QStringLiteral(" not hidden");
                continue;
            }
            // isVisibleTo() asks whether the widget would appear if the window were shown, where
            // isVisible() would be false for everything in a window that is not shown.
            if (!shapes[r][c]->isVisibleTo(&*w) || !labels[r][c]->isVisibleTo(&*w))
                return where + QStringLiteral(" not shown");
            const int digit = grid[r][c];
            if (digit < 0 || digit > 9)
                return where + QStringLiteral(" holds %1").arg(digit);
            // With a stored 7, yellow with "7" passes as given and white with no text passes as
            // open. A red or lime field, a white field with a digit or a yellow one with another
            // digit fails both tests and is reported.
            const bool given = w.fill(r, c) == kYellow && w.text(r, c) == QString::number(digit);
            const bool open = w.fill(r, c) == kWhite && w.text(r, c).isEmpty();
            if (!given && !open)
                return where + QStringLiteral(" is %1 with '%2'").arg(w.fill(r, c).name(),
                                                                      w.text(r, c));
        }
    }
    return {};
}

// Givens per column within the range, the sums kept and shown under the rows.
QString columnsProblem(const TestWindow& w, int rows, int level)
{
    const Grid& grid = QuenloTestAccess::grid(*w);
    const expected::GivenRange range = expected::givensPerColumn(rows, level);
    // Counts only the rows in use: a hidden row may still be yellow from a larger puzzle and would
    // spoil the number of givens.
    for (int c = 0; c < kColumns; ++c) {
        int givens = 0;
        int sum = 0;
        for (int r = 0; r < rows; ++r) {
            givens += w.fill(r, c) == kYellow ? 1 : 0;
            sum += grid[r][c];
        }
        // Both ends of the range are allowed.
        if (givens < range.minimum || givens > range.maximum)
            return QStringLiteral("%1 givens in column %2").arg(givens).arg(c);
        const TStaticText* sumText = QuenloTestAccess::sumLabels(*w)[c];
        // The sum is added up afresh from the grid and compared with both copies, the number kept
        // by the window and the text shown, so the two cannot be wrong together unnoticed.
        if (QuenloTestAccess::sums(*w)[c] != sum || sumText->text() != QString::number(sum))
            return QStringLiteral("column %1 adds up to %2, shown '%3', kept %4")
                .arg(c).arg(sum).arg(sumText->text()).arg(QuenloTestAccess::sums(*w)[c]);
        if (sumText->geometry() != layout::sumText(c, rows) || sumText->isHidden())
            return QStringLiteral("sum %1 at Top %2").arg(c).arg(sumText->y());
    }
    return {};
}

QString puzzleProblem(const TestWindow& w, int rows, int level)
{
    // The braced list runs all four checks, in this order, before the loop looks at the first
    // result. Each check must therefore cope with a puzzle that an earlier one has already found
    // wrong.
    for (const QString& problem : {stateProblem(w, rows, level), fieldsProblem(w, rows),
                                   oracle::solutionProblem(QuenloTestAccess::grid(*w), rows, QuenloTestAccess::sums(*w)),
                                   columnsProblem(w, rows, level)}) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// Writes the stored solution into every field that is not given, with the mouse.
void writeSolution(TestWindow& w)
{
    const int rows = QuenloTestAccess::rows(*w);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Givens already hold their digit, so they are left out.
            if (w.fill(r, c) == kYellow)
                continue;
            clickField(w, r, c);
            // A click on a selected field deselects it. If the caller left this field selected,
            // the first click turns it off, it is no longer red, and a second click is needed
            // before the digit button has a field to write to.
            if (w.fill(r, c) != kRed)
                clickField(w, r, c); // it was selected, and the first click let it go
            digitButton(w, QuenloTestAccess::grid(*w)[r][c])->click();
        }
    }
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own TestWindow, so no puzzle, option or selection
// carries over from one to the next.
class NewCommandTest : public QObject {
    Q_OBJECT

private slots:
    void firstPuzzle();
    void puzzles_data();
    void puzzles();
    void hiddenRowsRepaintedWhenShownAgain();
    void fromEachPhase_data();
    void fromEachPhase();
    void selectionDoesNotSurvive();
    void optionsTakeEffectAtNew_data();
    void optionsTakeEffectAtNew();
    void seedDecidesThePuzzles_data();
    void seedDecidesThePuzzles();
};

void NewCommandTest::firstPuzzle()
{
    // Neither an option nor New is triggered: the puzzle checked is the one the window makes as it
    // is constructed, with 5 rows at level 1.
    TestWindow w(3);
    const QString problem = puzzleProblem(w, 5, 1);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void NewCommandTest::puzzles_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("level");
    for (int rows = 4; rows <= kMaxRows; ++rows)
        for (int level = 1; level <= 2; ++level)
            QTest::addRow("%d rows, level %d", rows, level) << rows << level;
}

void NewCommandTest::puzzles()
{
    QFETCH(int, rows);
    QFETCH(int, level);

    // Each combination gets a fixed seed of its own, such as 41 for 4 rows at level 1 and 62 for 6
    // rows at level 2, so a failure can be repeated.
    TestWindow w(static_cast<std::uint64_t>(rows * 10 + level));
    choose(w, rows, level);
    // Over many puzzles every possible number of givens turns up.
    const expected::GivenRange range = expected::givensPerColumn(rows, level);
    // Indexed by the number of givens in a column, which runs from 0 to the number of rows; hence
    // one entry more than kMaxRows.
    std::array<int, kMaxRows + 1> columnsWithGivens{};
    // Forty puzzles of ten columns give 400 columns to count, enough for the rarer numbers of
    // givens to turn up.
    for (int round = 0; round < 40; ++round) {
        w->mPuzzleNew->trigger();
        const QString problem = puzzleProblem(w, rows, level);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("puzzle %1: %2").arg(round)
                                                   .arg(problem)));
        for (int c = 0; c < kColumns; ++c) {
            int givens = 0;
            for (int r = 0; r < rows; ++r)
                givens += w.fill(r, c) == kYellow ? 1 : 0;
            ++columnsWithGivens[givens];
        }
    }
    // puzzleProblem has already ruled out numbers outside the range; this loop makes sure that
    // none inside it is missing.
    for (int n = range.minimum; n <= range.maximum; ++n)
        QVERIFY2(columnsWithGivens[n] > 0, qPrintable(QStringLiteral("never %1 givens").arg(n)));
}

// Rows hidden by a smaller puzzle keep what they showed, and a later larger
// puzzle shows them painted afresh.
void NewCommandTest::hiddenRowsRepaintedWhenShownAgain()
{
    TestWindow w(11);
    choose(w, 6, 1);
    w->mPuzzleNew->trigger();
    const auto& shapes = QuenloTestAccess::shapes(*w);
    const auto& labels = QuenloTestAccess::labels(*w);
    for (int c = 0; c < kColumns; ++c) {
        // Red and lime never pass as a fresh field in fieldsProblem, so they mark the two rows: if
        // still there after the 4-row puzzle, the rows were left alone, and if still there after
        // the next 6-row puzzle, they were not repainted.
        shapes[4][c]->setBrushColor(kRed);
        labels[4][c]->setText(QStringLiteral("8"));
        shapes[5][c]->setBrushColor(kLime);
        labels[5][c]->setText(QString::number(9 - c));
    }

    choose(w, 4, 1);
    w->mPuzzleNew->trigger();
    QString problem = puzzleProblem(w, 4, 1);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Rows 4 and 5 are the ones a 4-row puzzle hides; their marks must have outlived New.
    for (int c = 0; c < kColumns; ++c) {
        QCOMPARE(w.fill(4, c), kRed);
        QCOMPARE(w.text(4, c), QStringLiteral("8"));
        QCOMPARE(w.fill(5, c), kLime);
    }

    choose(w, 6, 1);
    w->mPuzzleNew->trigger();
    problem = puzzleProblem(w, 6, 1);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void NewCommandTest::fromEachPhase_data()
{
    QTest::addColumn<QString>("phase");
    QTest::newRow("solving") << "solving";
    QTest::newRow("solved") << "solved";
    QTest::newRow("failed") << "failed";
    QTest::newRow("revealed") << "revealed";
}

void NewCommandTest::fromEachPhase()
{
    QFETCH(QString, phase);

    TestWindow w(21);
    // Some player's work: a digit in one field and another field selected.
    int changeable = 0;
    // Takes the first two open fields of the top row. At the first, changeable is still 0, so a 7
    // is written; at the second it is 1, so the field is only selected, and the count of 2 ends
    // the loop.
    for (int c = 0; c < kColumns && changeable < 2; ++c) {
        if (w.fill(0, c) == kYellow)
            continue;
        clickField(w, 0, c);
        if (changeable++ == 0)
            w->bt7->click();
    }

    if (phase == "solved") {
        // Overwrites the 7 and meets the field still selected above, the case for which
        // writeSolution has its second click.
        writeSolution(w);
        w->btDone->click();
        QCOMPARE(w.recorded.messages.size(), 1);
        QCOMPARE(w.recorded.messages[0].text, QString(expected::kSolvedText));
        QCOMPARE(phaseOf(*w), phase::kClosed);
    } else if (phase == "failed" || phase == "revealed") {
        // Emptying the changeable fields makes sure that the check fails, whatever the 7 did.
        w->btClearAll->click();
        w->btDone->click();
        QCOMPARE(w.recorded.messages.size(), 1);
        QCOMPARE(w.recorded.messages[0].text, QString(expected::kFailedText));
        QCOMPARE(phaseOf(*w), phase::kFailed);
        if (phase == "revealed") {
            // Show ends in the same closed phase as a solved puzzle, but is reached through a
            // failed check.
            w->btShow->click();
            QCOMPARE(phaseOf(*w), phase::kClosed);
        }
    }

    // The solving case arrives here directly, with its digit and selection still in place.
    w->mPuzzleNew->trigger();
    const QString problem = puzzleProblem(w, 5, 1);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A field selected before New is not selected after it, whether it became a
// given field or not: a digit pressed right after New changes nothing.
void NewCommandTest::selectionDoesNotSurvive()
{
    TestWindow w(31);
    bool becameGiven = false;
    bool stayedOpen = false;
    // Goes on until both outcomes have been seen, for at most 60 puzzles.
    for (int round = 0; round < 60 && !(becameGiven && stayedOpen); ++round) {
        const int r = round % 5;
        // Spreads the starting points over the grid: round 7 starts at row 2, column 1. The loop
        // below then moves right, wrapping round, to the first field that is not given.
        int c = (3 * round) % kColumns;
        for (int tries = 0; tries < kColumns && w.fill(r, c) == kYellow; ++tries)
            c = (c + 1) % kColumns;
        if (w.fill(r, c) == kYellow)
            continue; // a row of givens only
        clickField(w, r, c);
        QCOMPARE(w.fill(r, c), kRed);
        QCOMPARE(QuenloTestAccess::selRow(*w), r);

        w->mPuzzleNew->trigger();
        QCOMPARE(QuenloTestAccess::selRow(*w), -1);
        QCOMPARE(QuenloTestAccess::selCol(*w), -1);
        (w.fill(r, c) == kYellow ? becameGiven : stayedOpen) = true;
        const QStringList before = snapshot(w);
        // The digit varies with the round. If a selection had survived, the write would change a
        // fill or text and so the snapshot.
        digitButton(w, (round + 4) % kColumns)->click();
        QCOMPARE(snapshot(w), before);
        w->btClear->click();
        QCOMPARE(snapshot(w), before);
    }
    // Without these two checks the test could pass having seen only one of the outcomes.
    QVERIFY(becameGiven);
    QVERIFY(stayedOpen);
}

void NewCommandTest::optionsTakeEffectAtNew_data()
{
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<int>("levelBefore");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("levelAfter");

    // The names read rows/level before and after. Together the rows grow and shrink the puzzle,
    // and the last one changes the level alone.
    QTest::newRow("5/1 to 6/2") << 5 << 1 << 6 << 2;
    QTest::newRow("5/1 to 4/1") << 5 << 1 << 4 << 1;
    QTest::newRow("6/1 to 4/2") << 6 << 1 << 4 << 2;
    QTest::newRow("4/2 to 6/1") << 4 << 2 << 6 << 1;
    QTest::newRow("6/2 to 5/2") << 6 << 2 << 5 << 2;
    QTest::newRow("4/1 to 4/2") << 4 << 1 << 4 << 2;
}

void NewCommandTest::optionsTakeEffectAtNew()
{
    QFETCH(int, rowsBefore);
    QFETCH(int, levelBefore);
    QFETCH(int, rowsAfter);
    QFETCH(int, levelAfter);

    TestWindow w(41);
    choose(w, rowsBefore, levelBefore);
    w->mPuzzleNew->trigger();
    const QStringList before = snapshot(w);

    choose(w, rowsAfter, levelAfter);
    // Choosing options must not touch the puzzle on screen; the check after it also confirms that
    // the window still reports the old size and level.
    QCOMPARE(snapshot(w), before);
    QString problem = puzzleProblem(w, rowsBefore, levelBefore);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // From now on every puzzle has the new size and level.
    for (int round = 0; round < 5; ++round) {
        w->mPuzzleNew->trigger();
        problem = puzzleProblem(w, rowsAfter, levelAfter);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void NewCommandTest::seedDecidesThePuzzles_data()
{
    QTest::addColumn<quint64>("seedA");
    QTest::addColumn<quint64>("seedB");
    QTest::addColumn<bool>("same");

    QTest::newRow("same seed") << quint64(51) << quint64(51) << true;
    // The largest 64-bit value.
    QTest::newRow("large seed") << ~quint64(0) << ~quint64(0) << true;
    QTest::newRow("next seed") << quint64(51) << quint64(52) << false;
    QTest::newRow("seed 0 and 1") << quint64(0) << quint64(1) << false;
}

// The same seed gives the same run of puzzles, through option changes;
// another seed gives others.
void NewCommandTest::seedDecidesThePuzzles()
{
    QFETCH(quint64, seedA);
    QFETCH(quint64, seedB);
    QFETCH(bool, same);

    // Each run has a fresh window and returns eight snapshots: the puzzle made at construction and
    // one for each of the seven steps.
    auto run = [](quint64 seed) {
        TestWindow w(seed);
        QList<QStringList> puzzles{snapshot(w)};
        // The repeated {6, 2} makes two puzzles in a row with unchanged options; the other steps
        // change the size, the level or both.
        const int steps[][2] = {{5, 1}, {6, 2}, {6, 2}, {4, 1}, {4, 2}, {5, 2}, {6, 1}};
        for (const auto& step : steps) {
            choose(w, step[0], step[1]);
            w->mPuzzleNew->trigger();
            puzzles << snapshot(w);
        }
        return puzzles;
    };
    const QList<QStringList> a = run(seedA);
    const QList<QStringList> b = run(seedB);
    if (same) {
        QCOMPARE(a, b);
    } else {
        // Comparing the lists as a whole would pass if a single puzzle differed. Here each puzzle
        // must differ from the one at the same place in the other run.
        for (qsizetype i = 0; i < a.size(); ++i)
            QVERIFY2(a[i] != b[i], qPrintable(QStringLiteral("puzzle %1 alike").arg(i)));
    }
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(NewCommandTest)
#include "new_command_test.moc"
