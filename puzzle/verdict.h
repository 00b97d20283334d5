// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The judgement of a player's grid.
#pragma once

#include "puzzle/grid.h"

namespace quenlo::puzzle {

// Entries are digits 0..9 or kEmpty; rows are 0..kMaxRows.

// True when the entries of rows 0..rows-1 add up to sums in every column (an
// empty field counts 0).
bool sumsMatch(const Grid& entries, int rows, const ColumnSums& sums);

// True when no two touching fields, also diagonally, hold the same value; two
// touching empty fields count as equal.
bool noEqualNeighbours(const Grid& entries, int rows);

// True when each of rows 0..rows-1 holds every digit 0..9 once, an empty
// field counting as 0: a row may leave its 0 empty, but not two fields.
bool rowsHoldEachDigitOnce(const Grid& entries, int rows);

// The verdict of Done: all three of the above.
bool isSolved(const Grid& entries, int rows, const ColumnSums& sums);

} // namespace quenlo::puzzle
