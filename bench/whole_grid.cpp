// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "whole_grid.h"

#include "puzzle/random_source.h"

using namespace quenlo::puzzle;

namespace {

constexpr int kUnplaced = -1;

// One attempt at the whole grid; it stops drawing at the first clash.
bool attempt(Grid& grid, int rows, RandomSource& random)
{
    for (int row = 0; row < rows; ++row)
        grid[row].fill(kUnplaced);
    for (int row = 0; row < rows; ++row) {
        for (int digit = 0; digit < kColumns; ++digit) {
            int column;
            do {
                column = static_cast<int>(random.draw32(kColumns));
            } while (grid[row][column] != kUnplaced);
            // The cell itself and all eight around it, as far as the grid goes.
            for (int r = row - 1; r <= row + 1; ++r) {
                for (int c = column - 1; c <= column + 1; ++c) {
                    if (r >= 0 && r < rows && c >= 0 && c < kColumns && grid[r][c] == digit)
                        return false;
                }
            }
            grid[row][column] = digit;
        }
    }
    return true;
}

} // namespace

long buildWholeGrid(Grid& grid, int rows, RandomSource& random)
{
    long attempts = 1;
    while (!attempt(grid, rows, random))
        ++attempts;
    return attempts;
}
