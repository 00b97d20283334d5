// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "puzzle/new_puzzle.h"

#include "puzzle/givens.h"
#include "puzzle/random_source.h"
#include "puzzle/solution.h"

namespace quenlo::puzzle {

Puzzle makePuzzle(int rows, int level, RandomSource& random)
{
    Puzzle puzzle;
    Grid& grid = puzzle.solution;
    buildSolution(grid, rows, random);
    chooseGivens(grid, rows, givenRange(rows, level), random);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            int& cell = grid[row][column];
            if (cell >= kGivenMark) {
                cell -= kGivenMark;
                puzzle.board[row][column] = {FieldState::Given, cell};
            }
            puzzle.sums[column] += cell;
        }
    }
    return puzzle;
}

} // namespace quenlo::puzzle
