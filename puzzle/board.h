// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The board as the player sees it, without a window: each field's state and
// digit, the selection, and the rules of play over them. The window keeps the
// same record in its squares' fills and its field texts; its handlers read
// them into a board, apply a rule and paint the result back.
#pragma once

#include "puzzle/grid.h"

namespace quenlo::puzzle {

// What a field is to the player; how each state looks is the window's business.
enum class FieldState {
    Empty,    // a changeable field without a digit
    Selected, // the field the next digit goes into
    Written,  // a changeable field that holds a digit
    Given,    // a field the puzzle shows from the start
};

struct BoardField {
    FieldState state = FieldState::Empty;
    int digit = kEmpty; // 0..9, or kEmpty

    friend bool operator==(const BoardField&, const BoardField&) = default;
};

using Board = std::array<std::array<BoardField, kColumns>, kMaxRows>;

// The board with its selection; no field is selected at -1, -1.
struct PlayState {
    Board board{};
    int selRow = -1;
    int selCol = -1;

    friend bool operator==(const PlayState&, const PlayState&) = default;
};

// Each rule takes the play as it is and returns it as the rule leaves it. A
// selection is -1, -1 or a field of the grid; rows are 0..kMaxRows.

// A click on field (row, column): a given field refuses it, a selected one is
// let go, any other becomes the selection (the former one restored by its digit).
PlayState clickField(PlayState play, int row, int column);

// Writes a digit 0..9, or kEmpty to clear, into the selected field if there is
// one; the selection stays.
PlayState enterDigit(PlayState play, int digit);
PlayState clearEntry(const PlayState& play);

// Every field of rows 0..rows-1 that is not given becomes empty; no
// field stays selected.
PlayState clearAll(PlayState play, int rows);

// Every field of rows 0..rows-1 that is not given is written with its solution
// digit; the selection stays.
PlayState reveal(PlayState play, int rows, const Grid& solution);

} // namespace quenlo::puzzle
