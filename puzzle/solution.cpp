// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "puzzle/solution.h"

#include "puzzle/expects.h"
#include "puzzle/random_source.h"

namespace quenlo::puzzle {

// Each row is drawn as a random ordering: digit 0, 1, ... 9 each goes to a
// column chosen uniformly among the row's empty cells. A row that puts a digit
// next to (or under) the same digit of the row above is thrown away and drawn
// again from digit 0, keeping the rows above.
//
// Restarting only the failed row keeps the distribution of restarting the whole
// grid: whether a row fits depends only on how it maps columns of the row above
// to its own, and exactly the same number of orderings (159,737 of 10!) fits
// under any row. So every valid grid is equally likely either way, while a row
// costs about 23 attempts instead of the whole grid's millions. Retrying a
// single digit, or steering it to an allowed column, would break that symmetry.

namespace {

bool placeRow(Grid& grid, int row, RandomSource& random)
{
    auto& cells = grid[row];
    cells.fill(kEmpty);
    for (int digit = 0; digit < kColumns; ++digit) {
        int column;
        do {
            column = static_cast<int>(random.draw32(kColumns));
        } while (cells[column] != kEmpty);
        if (!fitsUnderRowAbove(grid, row, column, digit))
            return false;
        cells[column] = digit;
    }
    return true;
}

} // namespace

bool fitsUnderRowAbove(const Grid& grid, int row, int column, int digit)
{
    QUENLO_EXPECTS(row >= 0 && row < kMaxRows && column >= 0 && column < kColumns);
    // The rows below are not placed yet and the row itself holds each digit
    // once, so only the three touching cells of the row above can clash.
    if (row == 0)
        return true;
    const auto& above = grid[row - 1];
    for (int c = column - 1; c <= column + 1; ++c) {
        if (c >= 0 && c < kColumns && above[c] == digit)
            return false;
    }
    return true;
}

void buildSolution(Grid& grid, int rows, RandomSource& random)
{
    QUENLO_EXPECTS(rows >= 0 && rows <= kMaxRows);
    for (int row = 0; row < rows; ++row) {
        while (!placeRow(grid, row, random)) {
        }
    }
}

} // namespace quenlo::puzzle
