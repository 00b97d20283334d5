// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The choice of the given fields: the ranges per size and level, what the
// choice marks, how it is distributed, and which draws it makes.
#include "chi_square.h"
#include "shared/expected.h"
#include "puzzle/givens.h"
#include "puzzle/random_source.h"
#include "puzzle/solution.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <utility>

using namespace quenlo::puzzle;

namespace {

// Rows from `rows` on hold this; the choice must not touch them.
constexpr int kBeyond = 55;

Grid solutionGrid(int rows, std::uint64_t seed)
{
    Grid grid;
    for (auto& row : grid)
        row.fill(kBeyond);
    RandomSource random(seed);
    buildSolution(grid, rows, random);
    return grid;
}

long binomial(int n, int k)
{
    long result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// A source that returns scripted values and writes down every draw it is
// asked for, as "64:3" (a 64-bit draw of bound 3) or "32:6".
class ScriptedSource {
public:
    explicit ScriptedSource(QList<quint64> script) : script_(std::move(script)) {}

    std::uint32_t draw32(std::uint32_t bound)
    {
        return static_cast<std::uint32_t>(next(QStringLiteral("32:%1").arg(bound), bound));
    }
    std::uint64_t draw64(std::uint64_t bound)
    {
        return next(QStringLiteral("64:%1").arg(bound), bound);
    }

    QStringList calls;
    bool outOfRange = false; // a scripted value was not below its bound

private:
    std::uint64_t next(const QString& call, std::uint64_t bound)
    {
        calls << call;
        const quint64 value = script_.isEmpty() ? 0 : script_.takeFirst();
        outOfRange = outOfRange || value >= bound;
        return value;
    }

    QList<quint64> script_;
};

std::array<unsigned, kColumns> marksOf(const Grid& grid, int rows)
{
    std::array<unsigned, kColumns> marks{};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (grid[row][column] >= kGivenMark)
                marks[column] |= 1u << row;
    return marks;
}

void addSizesAndLevels()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("level");
    for (int rows = 4; rows <= kMaxRows; ++rows)
        for (int level = 1; level <= 2; ++level)
            QTest::addRow("%d rows, level %d", rows, level) << rows << level;
}

} // namespace

class GivensTest : public QObject {
    Q_OBJECT

private slots:
    void givenRange_data();
    void givenRange();
    void chooseGivens_data();
    void chooseGivens();
    void drawsInOrder_data();
    void drawsInOrder();
};

void GivensTest::givenRange_data()
{
    addSizesAndLevels();
}

void GivensTest::givenRange()
{
    QFETCH(int, rows);
    QFETCH(int, level);

    const GivenRange range = quenlo::puzzle::givenRange(rows, level);
    QCOMPARE(range.minimum, expected::givensPerColumn(rows, level).minimum);
    QCOMPARE(range.maximum, expected::givensPerColumn(rows, level).maximum);
}

void GivensTest::chooseGivens_data()
{
    addSizesAndLevels();
}

// Over many puzzles: each column gets a count from the range, never a whole
// column and at least two, as that many distinct rows, each cell marked once
// by exactly kGivenMark. And the set of rows of a column is distributed as
// intended: count uniform over the range, then every set of that many rows
// equally likely, so a set of n rows has probability 1/span * 1/C(rows, n).
void GivensTest::chooseGivens()
{
    QFETCH(int, rows);
    QFETCH(int, level);

    const GivenRange range = quenlo::puzzle::givenRange(rows, level);
    const int span = range.maximum - range.minimum + 1;
    std::vector<double> probability(1u << rows, 0.0);
    for (unsigned set = 0; set < probability.size(); ++set) {
        const int n = std::popcount(set);
        if (n >= range.minimum && n <= range.maximum)
            probability[set] = 1.0 / span / static_cast<double>(binomial(rows, n));
    }
    chi_square::Table sets(probability);

    constexpr int kPuzzles = 2000;
    RandomSource random(static_cast<std::uint64_t>(rows * 10 + level));
    for (int puzzle = 0; puzzle < kPuzzles; ++puzzle) {
        const Grid solution = solutionGrid(rows, static_cast<std::uint64_t>(puzzle));
        Grid grid = solution;
        quenlo::puzzle::chooseGivens(grid, rows, range, random);

        for (int row = 0; row < kMaxRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int added = grid[row][column] - solution[row][column];
                const bool expected = row < rows ? (added == 0 || added == kGivenMark) : added == 0;
                if (!expected)
                    QFAIL(qPrintable(QStringLiteral("puzzle %1, cell %2,%3: %4 added")
                                         .arg(puzzle).arg(row).arg(column).arg(added)));
            }
        }
        for (unsigned set : marksOf(grid, rows)) {
            const int count = std::popcount(set);
            if (count < range.minimum || count > range.maximum)
                QFAIL(qPrintable(QStringLiteral("puzzle %1: %2 givens").arg(puzzle).arg(count)));
            QVERIFY(count >= 2);
            QVERIFY(count < rows);
            ++sets.count[set];
        }
    }

    QVERIFY(sets.impossibleCellsEmpty());
    const int degrees = sets.possibleCells() - 1;
    const double statistic = sets.statistic(long{kPuzzles} * kColumns);
    const double critical = chi_square::criticalValue(degrees, 1e-9);
    QVERIFY2(statistic <= critical,
             qPrintable(QStringLiteral("chi-square %1 with %2 degrees of freedom, critical %3")
                            .arg(statistic).arg(degrees).arg(critical)));
}

// One column's script, the same for every column: the value of the count
// draw, then the values of the row draws, a taken row among them. Expected:
// the draws one column asks for, and the rows it marks.
void GivensTest::drawsInOrder_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<quint64>>("script");
    QTest::addColumn<QString>("draws");
    QTest::addColumn<QList<int>>("marked");

    using Values = QList<quint64>;
    QTest::newRow("4 rows, level 2: the count is drawn with bound 1 all the same")
        << 4 << 2 << Values{0, 3, 3, 0} << "64:1 32:4 32:4 32:4" << QList<int>{0, 3};
    QTest::newRow("4 rows, level 1")
        << 4 << 1 << Values{1, 2, 1, 2, 0} << "64:2 32:4 32:4 32:4 32:4" << QList<int>{0, 1, 2};
    QTest::newRow("5 rows, level 1")
        << 5 << 1 << Values{0, 4, 4, 4, 1} << "64:3 32:5 32:5 32:5 32:5" << QList<int>{1, 4};
    QTest::newRow("5 rows, level 2")
        << 5 << 2 << Values{1, 0, 1, 2} << "64:2 32:5 32:5 32:5" << QList<int>{0, 1, 2};
    QTest::newRow("6 rows, level 1")
        << 6 << 1 << Values{2, 0, 5, 5, 2, 0, 4, 1}
        << "64:3 32:6 32:6 32:6 32:6 32:6 32:6 32:6" << QList<int>{0, 1, 2, 4, 5};
    QTest::newRow("6 rows, level 2")
        << 6 << 2 << Values{2, 5, 4, 3, 3, 2} << "64:3 32:6 32:6 32:6 32:6 32:6"
        << QList<int>{2, 3, 4, 5};
}

// Column by column, the count first, then the rows, each redrawn while taken;
// exactly the chosen cells gain kGivenMark.
void GivensTest::drawsInOrder()
{
    QFETCH(int, rows);
    QFETCH(int, level);
    QFETCH(QList<quint64>, script);
    QFETCH(QString, draws);
    QFETCH(QList<int>, marked);

    QList<quint64> wholeScript;
    QStringList wholeDraws;
    for (int column = 0; column < kColumns; ++column) {
        wholeScript << script;
        wholeDraws << draws;
    }
    const Grid solution = solutionGrid(rows, 1);
    Grid grid = solution;
    ScriptedSource source(wholeScript);
    quenlo::puzzle::chooseGivens(grid, rows, quenlo::puzzle::givenRange(rows, level), source);

    QCOMPARE(source.calls.join(' '), wholeDraws.join(' '));
    QVERIFY(!source.outOfRange);
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int added = marked.contains(row) ? kGivenMark : 0;
            QCOMPARE(grid[row][column], solution[row][column] + added);
        }
    }
}

QTEST_GUILESS_MAIN(GivensTest)
#include "givens_test.moc"
