// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The tests' own judgement of what the game makes and shows, written apart
// from the game's code so that a fault there cannot hide in it: a valid
// solution, and the phase as the three buttons show it.
#pragma once

#include "puzzle/grid.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace oracle {

using quenlo::puzzle::ColumnSums;
using quenlo::puzzle::Grid;
using quenlo::puzzle::kColumns;

inline ColumnSums columnSums(const Grid& grid, int rows)
{
    ColumnSums sums{};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            sums[c] += grid[r][c];
    return sums;
}

// What is wrong with rows 0..rows-1 of a solution and its column sums, or an
// empty string: every row an ordering of the digits 0..9, no two touching
// fields (also diagonally) with the same digit, every sum its column's.
inline QString solutionProblem(const Grid& grid, int rows, const ColumnSums& sums)
{
    for (int r = 0; r < rows; ++r) {
        std::array<int, kColumns> sorted = grid[r];
        std::ranges::sort(sorted);
        for (int d = 0; d < kColumns; ++d)
            if (sorted[d] != d)
                return QStringLiteral("row %1 is no ordering of the digits").arg(r);
        // Each pair of touching fields once: right, and the three below.
        for (int c = 0; c < kColumns; ++c)
            for (const auto& [dr, dc] : {std::pair{0, 1}, {1, -1}, {1, 0}, {1, 1}}) {
                const int r2 = r + dr;
                const int c2 = c + dc;
                if (r2 < rows && c2 >= 0 && c2 < kColumns && grid[r][c] == grid[r2][c2])
                    return QStringLiteral("fields (%1, %2) and (%3, %4) touch with the same digit")
                        .arg(r).arg(c).arg(r2).arg(c2);
            }
    }
    const ColumnSums added = columnSums(grid, rows);
    for (int c = 0; c < kColumns; ++c)
        if (sums[c] != added[c])
            return QStringLiteral("column %1 sum %2, its digits add up to %3")
                .arg(c).arg(sums[c]).arg(added[c]);
    return {};
}

// The phase of the puzzle, as its three buttons show it: "Done on, Clear all
// on, Show off". A button the caller cannot read is "unread".
inline QString phaseText(std::optional<bool> done, std::optional<bool> clearAll,
                         std::optional<bool> show)
{
    auto onOff = [](std::optional<bool> on) {
        return !on ? QStringLiteral("unread") : *on ? QStringLiteral("on") : QStringLiteral("off");
    };
    return QStringLiteral("Done %1, Clear all %2, Show %3")
        .arg(onOff(done), onOff(clearAll), onOff(show));
}

} // namespace oracle

namespace phase {
inline const QString kSolving = oracle::phaseText(true, true, false);
inline const QString kFailed = oracle::phaseText(false, false, true);
// Solved and revealed look alike: nothing more to check or show.
inline const QString kClosed = oracle::phaseText(false, false, false);
} // namespace phase
