// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "puzzle/givens.h"

namespace quenlo::puzzle {

GivenRange givenRange(int rows, int level)
{
    QUENLO_EXPECTS(rows >= 4 && rows <= kMaxRows);
    QUENLO_EXPECTS(level == 1 || level == 2);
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

} // namespace quenlo::puzzle
