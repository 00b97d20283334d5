// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Random play on any driver: seeded sequences of player actions, each followed
// by a check of the invariants and a comparison with the reference model. A
// failure is replayed on fresh games and cut down to a short list of actions
// that still fails.
#pragma once

#include "play_action.h"
#include "play_driver.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// How often play stood in each phase, to show that it reached them all.
struct Coverage {
    std::array<long, 4> phases{};
    long actions = 0;
    long verdictsTaken = 0; // Done on entries the model could not judge

    QString describe() const;
};

struct Failure {
    std::vector<Action> actions; // from the start, up to and with the failing one
    QStringList problems;
};

std::optional<Failure> playRandomly(const DriverFactory& driver, std::uint64_t seed, long count,
                                    Coverage& coverage);

// Plays the actions on a fresh game; the first failure, if any.
std::optional<Failure> replay(const DriverFactory& driver, const std::vector<Action>& actions);

// Delta debugging: leaves out ever smaller slices of the actions for as long
// as the rest still fails; stops when no single action can go or after
// maxReplays replays. What is left fails on a fresh game.
Failure shrink(const DriverFactory& driver, Failure failure, int maxReplays, int& replays);

QString report(std::uint64_t seed, std::size_t playedBefore, const Failure& shrunk, int replays);
