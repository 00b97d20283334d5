// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// precondition_helper CALL: makes one call of the puzzle rules, named on the
// command line, that breaks a precondition, and must not return from it. The
// call "valid" keeps every precondition and exits with 0.
#include "puzzle/board.h"
#include "puzzle/givens.h"
#include "puzzle/new_puzzle.h"
#include "puzzle/random_source.h"
#include "puzzle/solution.h"
#include "puzzle/verdict.h"

#include <cstdio>
#include <functional>
#include <map>
#include <string>

using namespace quenlo::puzzle;

namespace {

// The result is used, so that no call can be left out as dead.
volatile int sink = 0;

const std::map<std::string, std::function<void()>> kCalls{
    {"valid",
     [] {
         RandomSource random(1);
         const Puzzle puzzle = makePuzzle(6, 2, random);
         PlayState play{puzzle.board, -1, -1};
         play = clickField(play, 5, 9);
         play = enterDigit(play, 9);
         play = reveal(clearAll(play, 6), 6, puzzle.solution);
         sink = play.board[5][9].digit + (isSolved(puzzle.solution, 6, puzzle.sums) ? 1 : 0);
     }},
    {"click below the grid", [] { sink = clickField({}, kMaxRows, 0).selRow; }},
    {"click left of the grid", [] { sink = clickField({}, 0, -1).selRow; }},
    {"click with a selection outside", [] { sink = clickField({{}, 0, kColumns}, 1, 1).selRow; }},
    {"digit 10", [] { sink = enterDigit({{}, 0, 0}, 10).selRow; }},
    {"digit -2", [] { sink = enterDigit({{}, 0, 0}, -2).selRow; }},
    {"clear all of 7 rows", [] { sink = clearAll({}, kMaxRows + 1).selRow; }},
    {"reveal -1 rows", [] { sink = reveal({}, -1, Grid{}).selRow; }},
    {"draw32 below 0", [] { RandomSource random(1); sink = static_cast<int>(random.draw32(0)); }},
    {"draw64 below 0", [] { RandomSource random(1); sink = static_cast<int>(random.draw64(0)); }},
    {"solution of 7 rows",
     [] {
         Grid grid{};
         RandomSource random(1);
         buildSolution(grid, kMaxRows + 1, random);
         sink = grid[0][0];
     }},
    {"fit right of the grid", [] { sink = fitsUnderRowAbove(Grid{}, 1, kColumns, 0) ? 1 : 0; }},
    {"givens of 3 rows", [] { sink = givenRange(3, 1).minimum; }},
    {"givens of level 3", [] { sink = givenRange(5, 3).minimum; }},
    {"more givens than rows",
     [] {
         Grid grid{};
         RandomSource random(1);
         chooseGivens(grid, 4, GivenRange{2, 5}, random);
         sink = grid[0][0];
     }},
    {"sums of 7 rows", [] { sink = sumsMatch(Grid{}, kMaxRows + 1, ColumnSums{}) ? 1 : 0; }},
    {"neighbours of 7 rows", [] { sink = noEqualNeighbours(Grid{}, kMaxRows + 1) ? 1 : 0; }},
    {"entry 10 in a row",
     [] {
         Grid entries{};
         entries[0][3] = 10;
         sink = rowsHoldEachDigitOnce(entries, 1) ? 1 : 0;
     }},
};

} // namespace

int main(int argc, char* argv[])
{
    const auto call = argc == 2 ? kCalls.find(argv[1]) : kCalls.end();
    if (call == kCalls.end()) {
        std::fputs("usage: precondition_helper CALL\n", stderr);
        return 2;
    }
    call->second();
    return 0;
}
