// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The verdict on a player's grid, for 4, 5 and 6 rows.
#include "puzzle/verdict.h"

#include <QtTest>

#include <algorithm>
#include <utility>

using namespace quenlo::puzzle;

Q_DECLARE_METATYPE(Grid)
Q_DECLARE_METATYPE(ColumnSums)

namespace {

// The column sums a grid shows, an empty field counting nothing.
ColumnSums sumsOf(const Grid& entries, int rows)
{
    ColumnSums sums{};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column)
            if (entries[row][column] > 0)
                sums[column] += entries[row][column];
    return sums;
}

// A solution as New stores it; its first 4 or 5 rows are solutions as well.
const Grid kSolution{{
    {4, 3, 2, 1, 5, 8, 0, 9, 7, 6},
    {6, 0, 5, 8, 9, 7, 3, 4, 2, 1},
    {8, 1, 3, 6, 4, 2, 9, 5, 7, 0},
    {5, 9, 2, 8, 0, 7, 1, 3, 4, 6},
    {1, 3, 5, 7, 4, 6, 8, 9, 0, 2},
    {8, 7, 1, 0, 5, 9, 3, 2, 6, 4},
}};

// A grid of shifted rows, (3 r + c) mod 10: no equal digits touch, and if one
// field takes the digit of a touching field, that pair is the only equal one
// (3 x + y is 0 mod 10 for |x|, |y| <= 2 only at x = y = 0).
Grid shiftedRows()
{
    Grid grid{};
    for (int row = 0; row < kMaxRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            grid[row][column] = (3 * row + column) % kColumns;
    return grid;
}

void addCase(const char* name, int rows, const Grid& entries, const ColumnSums& sums,
             bool solved)
{
    QTest::addRow("%d rows: %s", rows, name) << rows << entries << sums << solved;
}

// The stored solution, whole and with its zeros left empty, and wrong sums.
void addSolutionCases(int rows)
{
    const Grid& solution = kSolution;
    const ColumnSums solutionSums = sumsOf(solution, rows);

    addCase("stored solution", rows, solution, solutionSums, true);

    Grid zerosEmpty = solution;
    for (int row = 0; row < rows; ++row)
        for (int& cell : zerosEmpty[row])
            cell = cell == 0 ? kEmpty : cell;
    addCase("solution with its zeros left empty", rows, zerosEmpty, solutionSums, true);

    for (int delta : {+1, -1}) {
        ColumnSums wrong = solutionSums;
        wrong[kColumns - 1] += delta;
        addCase(delta > 0 ? "sum of column 9 one too high" : "sum of column 9 one too low",
                rows, solution, wrong, false);
    }
}

// Grids that differ from the stored solution.
void addRowRuleCases(int rows)
{
    const Grid& solution = kSolution;
    const ColumnSums solutionSums = sumsOf(solution, rows);
    const Grid shifted = shiftedRows();
    // Right sums and no equal digits touching, yet a row holds a digit
    // twice: refused by the rule of the rows.
    Grid swapped = solution;
    std::swap(swapped[0][0], swapped[1][0]); // 6 ... 6 over 4 ... 4
    addCase("two fields of a column swapped", rows, swapped, solutionSums, false);
    Grid other = shifted;
    other[0][0] = 7;
    addCase("other grid, a digit twice in a row", rows, other, sumsOf(other, rows), false);
    addCase("other grid of orderings", rows, shifted, sumsOf(shifted, rows), true);
}

// Equal digits that touch.
void addTouchingCases(int rows)
{
    const Grid shifted = shiftedRows();
    // Equal digits touching in each direction around a field in the row
    // above the last, so that the last row takes part too. Above and
    // below, the field swaps places with the neighbour's digit in its own
    // row, which keeps every row an ordering; beside it, a row cannot
    // hold a digit twice anyway.
    const int row = rows - 2;
    const int column = 4;
    const struct {
        const char* name;
        int dr;
        int dc;
    } directions[] = {
        {"equal digits left", 0, -1},        {"equal digits right", 0, 1},
        {"equal digits above", -1, 0},       {"equal digits below", 1, 0},
        {"equal digits above left", -1, -1}, {"equal digits above right", -1, 1},
        {"equal digits below left", 1, -1},  {"equal digits below right", 1, 1},
    };
    for (const auto& direction : directions) {
        Grid touching = shifted;
        const int neighbour = touching[row + direction.dr][column + direction.dc];
        auto& cells = touching[row];
        if (direction.dr == 0)
            cells[column] = neighbour;
        else
            std::swap(cells[column], *std::ranges::find(cells, neighbour));
        addCase(direction.name, rows, touching, sumsOf(touching, rows), false);
    }
}

// Empty fields: they count 0 in the sums and in the rows.
void addEmptyFieldCases(int rows)
{
    const Grid& solution = kSolution;
    const Grid shifted = shiftedRows();
    // An empty field counts 0: each row may leave its 0 empty, and two
    // empty fields in one row are two zeros. Two that touch are equal.
    Grid zerosEmptyEverywhere = shifted;
    for (int r = 0; r < rows; ++r)
        *std::find(zerosEmptyEverywhere[r].begin(), zerosEmptyEverywhere[r].end(), 0) =
            kEmpty;
    addCase("every row's 0 left empty", rows, zerosEmptyEverywhere, sumsOf(shifted, rows),
            true);
    Grid twoEmptyInARow = zerosEmptyEverywhere;
    auto& lastRow = twoEmptyInARow[rows - 1];
    *std::ranges::find(lastRow, 5) = kEmpty;
    addCase("two empty fields apart in one row", rows, twoEmptyInARow,
            sumsOf(twoEmptyInARow, rows), false);
    Grid emptiesSideBySide = shifted;
    emptiesSideBySide[1][8] = kEmpty;
    emptiesSideBySide[1][9] = kEmpty;
    addCase("two empty fields side by side", rows, emptiesSideBySide,
            sumsOf(emptiesSideBySide, rows), false);
    // Row 1 redone so that its 0 stands diagonally under row 0's, the only
    // equal pair that touches; with both left empty, only the rule that
    // two touching empty fields are equal refuses the grid.
    Grid emptiesDiagonal = solution;
    emptiesDiagonal[1] = {6, 5, 8, 7, 9, 0, 4, 3, 2, 1};
    emptiesDiagonal[0][6] = kEmpty;
    emptiesDiagonal[1][5] = kEmpty;
    addCase("two empty fields diagonal", rows, emptiesDiagonal,
            sumsOf(emptiesDiagonal, rows), false);
}

// Only the rows of the puzzle are read.
void addHiddenRowCases(int rows)
{
    const Grid& solution = kSolution;
    const ColumnSums solutionSums = sumsOf(solution, rows);
    // Rows from `rows` on are not part of the puzzle: a copy of the last
    // row under it would touch itself and change every sum if it were read.
    if (rows < kMaxRows) {
        Grid garbage = solution;
        for (int below = rows; below < kMaxRows; ++below)
            garbage[below] = solution[rows - 1];
        garbage[kMaxRows - 1][0] = kEmpty;
        garbage[kMaxRows - 1][1] = kEmpty;
        addCase("garbage in the rows below", rows, garbage, solutionSums, true);
    }
}

} // namespace

class VerdictTest : public QObject {
    Q_OBJECT

private slots:
    void isSolved_data();
    void isSolved();
};

void VerdictTest::isSolved_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<Grid>("entries");
    QTest::addColumn<ColumnSums>("sums");
    QTest::addColumn<bool>("solved");

    for (int rows = 4; rows <= kMaxRows; ++rows) {
        addSolutionCases(rows);
        addRowRuleCases(rows);
        addTouchingCases(rows);
        addEmptyFieldCases(rows);
        addHiddenRowCases(rows);
    }
}

void VerdictTest::isSolved()
{
    QFETCH(int, rows);
    QFETCH(Grid, entries);
    QFETCH(ColumnSums, sums);
    QFETCH(bool, solved);

    QCOMPARE(::isSolved(entries, rows, sums), solved);
}

QTEST_GUILESS_MAIN(VerdictTest)
#include "verdict_test.moc"
