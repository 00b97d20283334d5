// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The plain solution builder for comparison: any clash throws the whole grid away.
#pragma once

#include "puzzle/grid.h"

namespace quenlo::puzzle {
class RandomSource;
}

// Fills rows 0..rows-1 with a valid grid, starting again from row 0 whenever
// a digit would touch the same digit; returns the number of attempts made.
long buildWholeGrid(quenlo::puzzle::Grid& grid, int rows, quenlo::puzzle::RandomSource& random);
