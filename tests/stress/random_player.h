// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Chooses the next action of random play from what the game shows: mostly
// single actions of every kind, and now and then a run that fills in the
// puzzle, right or with one slip, and clicks Done, so that every phase is
// reached. Runs need the solution, which only a window in the test's process
// shows; without it the player writes digits at random.
#pragma once

#include "play_action.h"
#include "play_snapshot.h"

#include <deque>
#include <functional>
#include <random>

class RandomPlayer {
public:
    using Supports = std::function<bool(Action::Kind)>;

    RandomPlayer(std::uint64_t seed, Supports supports);

    Action next(const Snapshot& s, Phase phase);

private:
    struct Step {
        int row;
        int column;
        int digit; // -1 clears the field
        bool clicked;
    };

    int pick(int bound);
    bool chance(int percent);
    Action single(const Snapshot& s);
    void planSolving(const Snapshot& s, const Grid& grid);
    void slip(const Grid& grid);
    Action nextOfPlan(const Snapshot& s);

    std::mt19937_64 random_;
    Supports supports_;
    std::deque<Step> plan_;
    bool doneAfterPlan_ = false;
};
