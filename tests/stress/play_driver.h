// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What random play needs of a game: start it fresh, do an action, read what it
// shows. One driver plays a window in the test's own process (window_driver.h),
// another the built program on a real X server (tests/realwindow).
#pragma once

#include "play_action.h"
#include "play_snapshot.h"

#include <functional>
#include <memory>
#include <optional>

class PlayDriver {
public:
    virtual ~PlayDriver() = default;

    // Starts a fresh game; an empty string or what went wrong.
    virtual QString start() = 0;
    // The actions this driver can do and read back.
    virtual bool supports(Action::Kind kind) const = 0;
    // What Space will press now: the button with the focus, or nothing.
    virtual std::optional<Action> buttonWithFocus() = 0;
    // Does the action as the player would. A box the rules say it opens may be
    // waited for; every box it opened is read and closed. An empty string or
    // why the game could not be driven.
    virtual QString perform(const Action& action, bool boxExpected) = 0;
    // What the game shows now, with the boxes the last action opened.
    virtual Snapshot snapshot() = 0;
    // Ends a game that passed as the player would; an empty string or what went wrong.
    virtual QString finish() { return {}; }
};

using DriverFactory = std::function<std::unique_ptr<PlayDriver>()>;
