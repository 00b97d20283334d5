// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The choice of the given fields, column by column.
#pragma once

#include "puzzle/expects.h"
#include "puzzle/grid.h"

#include <cstdint>

namespace quenlo::puzzle {

// While the givens are chosen, a given cell holds its digit plus this mark.
inline constexpr int kGivenMark = 100;

struct GivenRange {
    int minimum;
    int maximum;
};

// How many fields of each column are given, by row count (4..6) and level (1, 2).
GivenRange givenRange(int rows, int level);

// Adds kGivenMark to the chosen cells of rows 0..rows-1: for each column a
// count drawn uniformly from the range, then that many distinct rows. Random is
// the run's RandomSource, or a test's source that scripts and records the draws
// (a template, so that the draws of the solution stay direct calls).
template <class Random>
void chooseGivens(Grid& grid, int rows, GivenRange range, Random& random)
{
    // A count above the rows would never find its last row.
    QUENLO_EXPECTS(rows >= 1 && rows <= kMaxRows);
    QUENLO_EXPECTS(range.minimum >= 0 && range.minimum <= range.maximum && range.maximum <= rows);
    const auto span = static_cast<std::uint64_t>(range.maximum - range.minimum + 1);
    for (int column = 0; column < kColumns; ++column) {
        // The count is drawn even when the range holds a single value, so
        // every column takes the same draws whatever the level.
        const int count = range.minimum + static_cast<int>(random.draw64(span));
        for (int i = 0; i < count; ++i) {
            int row;
            do {
                row = static_cast<int>(random.draw32(static_cast<std::uint32_t>(rows)));
            } while (grid[row][column] >= kGivenMark);
            grid[row][column] += kGivenMark;
        }
    }
}

} // namespace quenlo::puzzle
