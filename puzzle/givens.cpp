// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "puzzle/givens.h"

#include "puzzle/random_source.h"

GivenRange givenRange(int rows, int level)
{
    // The maximum stays below the row count, so every column keeps a field
    // for the player; level 2 lowers the range by one.
    switch (rows) {
    case 4:
        return {2, 4 - level};
    case 5:
        return {2, 5 - level};
    default:
        return {4 - level, 6 - level};
    }
}

void chooseGivens(Grid& grid, int rows, GivenRange range, RandomSource& random)
{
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
