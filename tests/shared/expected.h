// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What the game must show, stated here on its own, apart from the code under
// test: the tests compare the program's values with these.
#pragma once

namespace expected {

// Given fields per column, by rows and level.
struct GivenRange {
    int minimum;
    int maximum;
};
constexpr GivenRange givensPerColumn(int rows, int level)
{
    constexpr GivenRange table[3][2] = {
        {{2, 3}, {2, 2}}, // 4 rows: level 1, level 2
        {{2, 4}, {2, 3}}, // 5 rows
        {{3, 5}, {2, 4}}, // 6 rows
    };
    return table[rows - 4][level - 1];
}

// The message boxes: Done's verdict, and the titles of the three boxes.
inline constexpr char kVerdictTitle[] = "Quenlo";
inline constexpr char kSolvedText[] = "You have successfully solved this Quenlo puzzle!";
inline constexpr char kFailedText[] =
    "Sorry. Your numbers are no valid solution of this Quenlo puzzle !";
inline constexpr char kLicenceTitle[] = "Quenlo licence";
inline constexpr char kAboutTitle[] = "About \"Quenlo\"";

} // namespace expected
