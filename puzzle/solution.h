// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Random solution grids: every row a permutation of 0..9, no equal digits touching.
#pragma once

#include "puzzle/grid.h"

namespace quenlo::puzzle {

class RandomSource;

// Fills rows 0..rows-1 of grid with a solution drawn uniformly from all valid
// grids of that many rows (0..kMaxRows); rows from `rows` on are left as they are.
void buildSolution(Grid& grid, int rows, RandomSource& random);

// True when digit may stand at (row, column) without touching an equal digit
// of the rows that are already placed above it.
bool fitsUnderRowAbove(const Grid& grid, int row, int column, int digit);

} // namespace quenlo::puzzle
