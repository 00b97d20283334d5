// The choice of the given fields: the ranges per size and level, what the
// choice marks, how it is distributed, and which draws it makes.
#include "chi_square.h"
#include "puzzle/givens.h"
#include "puzzle/random_source.h"
#include "puzzle/solution.h"

#include <QtTest>

#include <bit>
#include <cstdint>
#include <limits>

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

// The rows a count draw and the row draws for it pick, in the order the draws
// are made: the count first, then one row after another, redrawn while taken.
std::array<unsigned, kColumns> replayMarks(int rows, GivenRange range, RandomSource& random)
{
    std::array<unsigned, kColumns> marks{};
    const auto span = static_cast<std::uint64_t>(range.maximum - range.minimum + 1);
    for (int column = 0; column < kColumns; ++column) {
        const int count = range.minimum + static_cast<int>(random.draw64(span));
        for (int i = 0; i < count; ++i) {
            unsigned row;
            do {
                row = random.draw32(static_cast<std::uint32_t>(rows));
            } while (marks[column] & (1u << row));
            marks[column] |= 1u << row;
        }
    }
    return marks;
}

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
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("4 rows, level 1") << 4 << 1 << 2 << 3;
    QTest::newRow("4 rows, level 2") << 4 << 2 << 2 << 2;
    QTest::newRow("5 rows, level 1") << 5 << 1 << 2 << 4;
    QTest::newRow("5 rows, level 2") << 5 << 2 << 2 << 3;
    QTest::newRow("6 rows, level 1") << 6 << 1 << 3 << 5;
    QTest::newRow("6 rows, level 2") << 6 << 2 << 2 << 4;
}

void GivensTest::givenRange()
{
    QFETCH(int, rows);
    QFETCH(int, level);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    const GivenRange range = ::givenRange(rows, level);
    QCOMPARE(range.minimum, minimum);
    QCOMPARE(range.maximum, maximum);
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

    const GivenRange range = ::givenRange(rows, level);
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
        ::chooseGivens(grid, rows, range, random);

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

void GivensTest::drawsInOrder_data()
{
    addSizesAndLevels();
}

// Column by column, the count is drawn first, also when its range holds one
// value, then the rows. Replaying those draws on a source of the same seed
// must give the same marks and leave the source in the same state (a draw
// with bound 1 still takes a value from the generator, so a skipped count
// draw shows in the draw that follows).
void GivensTest::drawsInOrder()
{
    QFETCH(int, rows);
    QFETCH(int, level);

    const GivenRange range = ::givenRange(rows, level);
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Grid grid = solutionGrid(rows, seed);
        RandomSource chosen(seed);
        ::chooseGivens(grid, rows, range, chosen);

        RandomSource replayed(seed);
        const auto marks = marksOf(grid, rows);
        const auto expected = replayMarks(rows, range, replayed);
        QCOMPARE(QList<unsigned>(marks.begin(), marks.end()),
                 QList<unsigned>(expected.begin(), expected.end()));
        const auto wholeRange = std::numeric_limits<std::uint64_t>::max();
        QCOMPARE(chosen.draw64(wholeRange), replayed.draw64(wholeRange));
    }
}

QTEST_GUILESS_MAIN(GivensTest)
#include "givens_test.moc"
