// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "puzzle/verdict.h"

#include "puzzle/expects.h"

#include <bitset>

namespace quenlo::puzzle {

namespace {

bool touchesEqual(const Grid& entries, int rows, int row, int column)
{
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = column - 1; c <= column + 1; ++c) {
            if ((r == row && c == column) || r < 0 || r >= rows || c < 0 || c >= kColumns)
                continue;
            if (entries[r][c] == entries[row][column])
                return true;
        }
    }
    return false;
}

} // namespace

bool sumsMatch(const Grid& entries, int rows, const ColumnSums& sums)
{
    QUENLO_EXPECTS(rows >= 0 && rows <= kMaxRows);
    for (int column = 0; column < kColumns; ++column) {
        int sum = 0;
        for (int row = 0; row < rows; ++row) {
            if (entries[row][column] > 0)
                sum += entries[row][column];
        }
        if (sum != sums[column])
            return false;
    }
    return true;
}

bool noEqualNeighbours(const Grid& entries, int rows)
{
    QUENLO_EXPECTS(rows >= 0 && rows <= kMaxRows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (touchesEqual(entries, rows, row, column))
                return false;
        }
    }
    return true;
}

bool rowsHoldEachDigitOnce(const Grid& entries, int rows)
{
    QUENLO_EXPECTS(rows >= 0 && rows <= kMaxRows);
    for (int row = 0; row < rows; ++row) {
        std::bitset<kColumns> seen;
        for (const int entry : entries[row]) {
            QUENLO_EXPECTS(entry == kEmpty || (entry >= 0 && entry <= 9));
            seen.set(static_cast<std::size_t>(entry == kEmpty ? 0 : entry));
        }
        // Ten fields and all ten digits seen: none of them twice.
        if (!seen.all())
            return false;
    }
    return true;
}

bool isSolved(const Grid& entries, int rows, const ColumnSums& sums)
{
    // Each test only reads the grid, so the order changes the work, not the
    // verdict: the sums first, as most wrong grids fail there.
    return sumsMatch(entries, rows, sums) && noEqualNeighbours(entries, rows)
        && rowsHoldEachDigitOnce(entries, rows);
}

} // namespace quenlo::puzzle
