// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A whole new puzzle: its solution, its given fields and its column sums.
#pragma once

#include "puzzle/board.h"
#include "puzzle/grid.h"

namespace quenlo::puzzle {

class RandomSource;

struct Puzzle {
    Grid solution{};   // rows 0..rows-1; the rest 0
    ColumnSums sums{}; // of the solution's rows 0..rows-1
    Board board{};     // givens with their digit, the rest empty
};

// Draws the solution and then the givens, column by column, from `random`.
Puzzle makePuzzle(int rows, int level, RandomSource& random);

} // namespace quenlo::puzzle
