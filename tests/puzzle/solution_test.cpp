// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The solution builder: its neighbour test, the rows it leaves alone, the
// validity of what it builds, and its distribution, which must be uniform over
// all valid grids.
#include "chi_square.h"
#include "shared/oracles.h"
#include "puzzle/random_source.h"
#include "puzzle/solution.h"
#include "puzzle/verdict.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <vector>

using namespace quenlo::puzzle;

using Generator = void (*)(Grid&, int, RandomSource&);
Q_DECLARE_METATYPE(Generator)

namespace {

// How a row can map the columns of the row above to its own: sigma(column of
// a digit above) = column of that digit below. A row fits under the row above
// exactly when |sigma(i) - i| >= 2 for every column i, whatever the row above.
struct Mappings {
    long fitting = 0;                                           // |S|
    std::array<std::array<long, kColumns>, kColumns> through{}; // N(a, b): sigma(a) = b
};

Mappings enumerateMappings()
{
    Mappings mappings;
    std::array<int, kColumns> sigma{};
    std::iota(sigma.begin(), sigma.end(), 0);
    do {
        bool fits = true;
        for (int i = 0; i < kColumns && fits; ++i)
            fits = std::abs(sigma[i] - i) >= 2;
        if (!fits)
            continue;
        ++mappings.fitting;
        for (int i = 0; i < kColumns; ++i)
            ++mappings.through[i][sigma[i]];
    } while (std::ranges::next_permutation(sigma).found);
    return mappings;
}

int freeColumn(const Grid& grid, int row, RandomSource& random)
{
    int column;
    do {
        column = static_cast<int>(random.draw32(kColumns));
    } while (grid[row][column] != kEmpty);
    return column;
}

bool someFreeColumnFits(const Grid& grid, int row, int digit)
{
    for (int column = 0; column < kColumns; ++column) {
        if (grid[row][column] == kEmpty && fitsUnderRowAbove(grid, row, column, digit))
            return true;
    }
    return false;
}

// Two builders that look as if they did the same job faster, and are biased:
// instead of throwing a clashing row away they repair the clashing digit. The
// row is started again only when no free column is left for the digit.
template <typename Repair>
void repairingBuilder(Grid& grid, int rows, RandomSource& random, Repair repair)
{
    for (int row = 0; row < rows; ++row) {
        bool complete = false;
        while (!complete) {
            grid[row].fill(kEmpty);
            complete = true;
            for (int digit = 0; digit < kColumns && complete; ++digit) {
                if (!someFreeColumnFits(grid, row, digit)) {
                    complete = false;
                    continue;
                }
                int column = freeColumn(grid, row, random);
                if (!fitsUnderRowAbove(grid, row, column, digit))
                    column = repair(grid, row, column, digit, random);
                grid[row][column] = digit;
            }
        }
    }
}

// The clashing digit draws its column again among the free cells until it fits.
void perDigitRetry(Grid& grid, int rows, RandomSource& random)
{
    repairingBuilder(grid, rows, random, [](const Grid& g, int row, int column, int digit,
                                            RandomSource& r) {
        while (!fitsUnderRowAbove(g, row, column, digit))
            column = freeColumn(g, row, r);
        return column;
    });
}

// The clashing digit moves right, wrapping round, to the next free column that fits.
void steerToAllowedColumn(Grid& grid, int rows, RandomSource& random)
{
    repairingBuilder(grid, rows, random, [](const Grid& g, int row, int column, int digit,
                                            RandomSource&) {
        while (g[row][column] != kEmpty || !fitsUnderRowAbove(g, row, column, digit))
            column = (column + 1) % kColumns;
        return column;
    });
}

// The distribution check. Under a uniform choice among all valid grids, each
// row is a uniform ordering, and from one row to the next the column mapping
// is uniform over S, whatever the row above. So for every row r and digit d:
//   - within the row, (column of d, column of d + 1 mod 10) is uniform over
//     the 90 pairs of distinct columns;
//   - between rows r and r + 1, (column of d in r, column of d in r + 1) is
//     (a, b) with probability 1/10 * N(a, b) / |S|, and 0 when |a - b| < 2.
// Each table takes one observation per grid, so each is multinomial and gets
// its own Pearson test; a Bonferroni split of the false-alarm rate over the
// tables keeps the chance that a uniform builder fails anywhere below 1e-9.
constexpr double kFalseAlarm = 1e-9;

struct Outcome {
    bool impossibleCellsEmpty = true;
    double worstRatio = 0; // largest statistic / critical value over the tables
    QString worstTable;
    QString worstFigures;
};

// One chi-square table per row and digit for the pairs within a row, and per
// pair of rows and digit for the pairs between rows.
struct NamedTable {
    QString name;
    chi_square::Table table;
};
struct Tables {
    std::vector<NamedTable> within;  // [row * 10 + digit]
    std::vector<NamedTable> between; // [row * 10 + digit], rows 0..rows-2
};

Tables expectedTables(const Mappings& mappings, int rows)
{
    std::vector<double> withinRow(std::size_t{kColumns} * kColumns, 0.0);
    std::vector<double> betweenRows(std::size_t{kColumns} * kColumns, 0.0);
    for (int a = 0; a < kColumns; ++a) {
        for (int b = 0; b < kColumns; ++b) {
            withinRow[a * kColumns + b] = a == b ? 0.0 : 1.0 / 90.0;
            betweenRows[a * kColumns + b] = static_cast<double>(mappings.through[a][b])
                / static_cast<double>(mappings.fitting) / kColumns;
        }
    }
    Tables tables;
    for (int row = 0; row < rows; ++row) {
        for (int digit = 0; digit < kColumns; ++digit) {
            tables.within.push_back({QStringLiteral("row %1, digits %2 and %3")
                                         .arg(row).arg(digit).arg((digit + 1) % kColumns),
                                     chi_square::Table(withinRow)});
            if (row + 1 < rows)
                tables.between.push_back({QStringLiteral("rows %1 and %2, digit %3")
                                              .arg(row).arg(row + 1).arg(digit),
                                          chi_square::Table(betweenRows)});
        }
    }
    return tables;
}

// Adds one grid to every table.
void count(Tables& tables, const Grid& grid, int rows)
{
    std::array<std::array<int, kColumns>, kMaxRows> columnOf{};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column)
            columnOf[row][grid[row][column]] = column;
    for (int row = 0; row < rows; ++row) {
        for (int digit = 0; digit < kColumns; ++digit) {
            const int here = columnOf[row][digit];
            ++tables.within[row * kColumns + digit]
                  .table.count[here * kColumns + columnOf[row][(digit + 1) % kColumns]];
            if (row + 1 < rows)
                ++tables.between[row * kColumns + digit]
                      .table.count[here * kColumns + columnOf[row + 1][digit]];
        }
    }
}

// The table furthest above its critical value, and whether any impossible
// cell was hit.
Outcome judge(const Tables& tables, long samples)
{
    Outcome outcome;
    const double perTable =
        kFalseAlarm / static_cast<double>(tables.within.size() + tables.between.size());
    for (const auto* group : {&tables.within, &tables.between}) {
        for (const NamedTable& named : *group) {
            outcome.impossibleCellsEmpty =
                outcome.impossibleCellsEmpty && named.table.impossibleCellsEmpty();
            const int degrees = named.table.possibleCells() - 1;
            const double statistic = named.table.statistic(samples);
            const double critical = chi_square::criticalValue(degrees, perTable);
            if (statistic / critical > outcome.worstRatio) {
                outcome.worstRatio = statistic / critical;
                outcome.worstTable = named.name;
                outcome.worstFigures = QStringLiteral("chi-square %1 with %2 degrees of freedom, "
                                                      "critical value %3")
                                           .arg(statistic, 0, 'f', 1)
                                           .arg(degrees)
                                           .arg(critical, 0, 'f', 1);
            }
        }
    }
    return outcome;
}

Outcome checkDistribution(Generator generate, const Mappings& mappings, int rows, long samples)
{
    Tables tables = expectedTables(mappings, rows);
    RandomSource random(2026);
    Grid grid{};
    for (long sample = 0; sample < samples; ++sample) {
        generate(grid, rows, random);
        count(tables, grid, rows);
    }
    return judge(tables, samples);
}

// How many orderings of a row fit under the given row, by the builder's own
// neighbour test.
long orderingsThatFitUnder(const std::array<int, kColumns>& above)
{
    Grid grid{};
    grid[0] = above;
    std::array<int, kColumns> row{};
    std::iota(row.begin(), row.end(), 0);
    long fitting = 0;
    do {
        bool fits = true;
        for (int column = 0; column < kColumns && fits; ++column)
            fits = fitsUnderRowAbove(grid, 1, column, row[column]);
        fitting += fits ? 1 : 0;
    } while (std::ranges::next_permutation(row).found);
    return fitting;
}

// A grid from rows of text, one character a cell: a digit, or '.' for no digit.
Grid gridFrom(const QStringList& rows)
{
    Grid grid;
    for (auto& row : grid)
        row.fill(kEmpty);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kColumns; ++c)
            grid[r][c] = rows[r][c] == '.' ? kEmpty : rows[r][c].digitValue();
    return grid;
}

} // namespace

class SolutionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fittingOrderings();
    void fitsUnderRowAbove_data();
    void fitsUnderRowAbove();
    void leavesLaterRowsAlone_data();
    void leavesLaterRowsAlone();
    void solutionsPassTheVerdict_data();
    void solutionsPassTheVerdict();
    void distribution_data();
    void distribution();

private:
    Mappings mappings_;
};

void SolutionTest::initTestCase()
{
    mappings_ = enumerateMappings();
}

void SolutionTest::fittingOrderings()
{
    // Of the 10! orderings of a row, 159,737 fit under any row, whatever it is.
    for (const std::array<int, kColumns>& above :
         {std::array<int, kColumns>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
          std::array<int, kColumns>{4, 3, 2, 1, 5, 8, 0, 9, 7, 6}})
        QCOMPARE(orderingsThatFitUnder(above), 159737L);
}

void SolutionTest::fitsUnderRowAbove_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("digit");
    QTest::addColumn<bool>("fits");

    const QStringList ascending{"0123456789"};
    QTest::newRow("same column above") << ascending << 1 << 4 << 4 << false;
    QTest::newRow("above left") << ascending << 1 << 4 << 3 << false;
    QTest::newRow("above right") << ascending << 1 << 4 << 5 << false;
    QTest::newRow("two columns left") << ascending << 1 << 4 << 2 << true;
    QTest::newRow("two columns right") << ascending << 1 << 4 << 6 << true;
    QTest::newRow("left edge, above right") << ascending << 1 << 0 << 1 << false;
    QTest::newRow("left edge, no wrap") << ascending << 1 << 0 << 9 << true;
    QTest::newRow("right edge, above left") << ascending << 1 << 9 << 8 << false;
    QTest::newRow("right edge, no wrap") << ascending << 1 << 9 << 0 << true;
    QTest::newRow("last row")
        << QStringList{"..........", "..........", "..........", "..........", "9876543210"}
        << 5 << 2 << 6 << false;
    QTest::newRow("last row, apart")
        << QStringList{"..........", "..........", "..........", "..........", "9876543210"}
        << 5 << 2 << 4 << true;
    // Rows below may still hold a previous puzzle; two rows up does not touch.
    QTest::newRow("stale row below") << QStringList{"0123456789", "..........", "7777777777"}
                                     << 1 << 2 << 7 << true;
    QTest::newRow("two rows up")
        << QStringList{"3333333333", "8901234567"} << 2 << 3 << 3 << true;
    QTest::newRow("row 0 under nothing") << QStringList{"..........", "5555555555"} << 0 << 5
                                         << 5 << true;
}

void SolutionTest::fitsUnderRowAbove()
{
    QFETCH(QStringList, rows);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, digit);
    QFETCH(bool, fits);

    QCOMPARE(quenlo::puzzle::fitsUnderRowAbove(gridFrom(rows), row, column, digit), fits);
}

void SolutionTest::leavesLaterRowsAlone_data()
{
    QTest::addColumn<int>("rows");
    for (int rows = 1; rows < kMaxRows; ++rows)
        QTest::addRow("%d rows", rows) << rows;
}

void SolutionTest::leavesLaterRowsAlone()
{
    QFETCH(int, rows);

    RandomSource random(static_cast<std::uint64_t>(rows));
    for (int round = 0; round < 20; ++round) {
        Grid grid;
        for (auto& row : grid)
            row.fill(77);
        buildSolution(grid, rows, random);
        const QString problem = oracle::solutionProblem(grid, rows, oracle::columnSums(grid, rows));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (int row = rows; row < kMaxRows; ++row)
            QVERIFY2(std::all_of(grid[row].begin(), grid[row].end(),
                                 [](int cell) { return cell == 77; }),
                     qPrintable(QStringLiteral("row %1 changed").arg(row)));
    }
}

void SolutionTest::solutionsPassTheVerdict_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("rows");
    for (quint64 seed : {quint64(1), quint64(7), quint64(2026), quint64(0x9e3779b97f4a7c15),
                         ~quint64(0)})
        for (int rows = 4; rows <= kMaxRows; ++rows)
            QTest::addRow("seed %llu, %d rows", static_cast<unsigned long long>(seed), rows)
                << seed << rows;
}

void SolutionTest::solutionsPassTheVerdict()
{
    QFETCH(quint64, seed);
    QFETCH(int, rows);

    // One grid reused, as the window reuses its own: each solution is built
    // over the previous one, and the first over equal digits everywhere.
    Grid grid;
    for (auto& row : grid)
        row.fill(3);
    RandomSource random(seed);
    for (int round = 0; round < 300; ++round) {
        buildSolution(grid, rows, random);
        const ColumnSums sums = oracle::columnSums(grid, rows);
        if (const QString problem = oracle::solutionProblem(grid, rows, sums); !problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
        if (!isSolved(grid, rows, sums))
            QFAIL(qPrintable(QStringLiteral("round %1 fails the verdict").arg(round)));
    }
}

void SolutionTest::distribution_data()
{
    QTest::addColumn<Generator>("generate");
    QTest::addColumn<bool>("uniform");

    QTest::newRow("buildSolution") << Generator(&buildSolution) << true;
    QTest::newRow("control: per-digit retry") << Generator(&perDigitRetry) << false;
    QTest::newRow("control: steer to an allowed column") << Generator(&steerToAllowedColumn)
                                                         << false;
}

void SolutionTest::distribution()
{
    QFETCH(Generator, generate);
    QFETCH(bool, uniform);

    // Six rows give every pair of rows the game uses; the sample size leaves
    // every possible cell at least 300 expected hits, and the biased
    // controls fail by a wide margin.
    const Outcome outcome = checkDistribution(generate, mappings_, kMaxRows, 30000);
    const QString report = QStringLiteral("worst table: %1 (%2), %3 times the critical value")
                               .arg(outcome.worstTable, outcome.worstFigures)
                               .arg(outcome.worstRatio, 0, 'f', 2);
    qInfo("%s", qPrintable(report));
    if (uniform) {
        QVERIFY2(outcome.impossibleCellsEmpty, "a digit stands beside itself in the row below");
        QVERIFY2(outcome.worstRatio <= 1, qPrintable(report));
    } else {
        QVERIFY2(outcome.worstRatio > 1, qPrintable(report));
    }
}

QTEST_GUILESS_MAIN(SolutionTest)
#include "solution_test.moc"
