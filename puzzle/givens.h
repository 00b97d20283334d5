// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The choice of the given fields, column by column.
#pragma once

#include "puzzle/grid.h"

class RandomSource;

// While the givens are chosen, a given cell holds its digit plus this mark.
inline constexpr int kGivenMark = 100;

struct GivenRange {
    int minimum;
    int maximum;
};

// How many fields of each column are given, by row count (4..6) and level (1, 2).
GivenRange givenRange(int rows, int level);

// Adds kGivenMark to the chosen cells of rows 0..rows-1: for each column a
// count drawn uniformly from the range, then that many distinct rows.
void chooseGivens(Grid& grid, int rows, GivenRange range, RandomSource& random);
