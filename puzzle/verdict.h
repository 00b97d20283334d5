// The judgement of a player's grid.
#pragma once

#include "puzzle/grid.h"

// Marks an empty field among the entries.
inline constexpr int kEmptyEntry = -1;

// True when the entries of rows 0..rows-1 add up to sums in every column
// (an empty field counts 0) and no two touching fields, also diagonally,
// hold the same value; two touching empty fields count as equal.
bool isSolved(const Grid& entries, int rows, const ColumnSums& sums);
