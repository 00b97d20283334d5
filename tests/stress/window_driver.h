// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Random play on a window in the test's own process (offscreen platform):
// clicks go through the window's own mouse handling, keys through its keyboard
// handling, menu items are triggered, and the window's state is read directly.
#pragma once

#include "play_driver.h"
#include "shared/quenlo_test_access.h"

#include <functional>

// A fault planted into each fresh window, to show that random play finds it.
using Plant = std::function<void(TestWindow&)>;

class WindowDriver : public PlayDriver {
public:
    WindowDriver(std::uint64_t seed, Plant plant);

    QString start() override;
    bool supports(Action::Kind) const override { return true; }
    std::optional<Action> buttonWithFocus() override;
    QString perform(const Action& action, bool boxExpected) override;
    Snapshot snapshot() override;

    // A factory of fresh windows made with the seed, each with the fault planted.
    static DriverFactory factory(std::uint64_t seed, const Plant& plant = {});

private:
    std::uint64_t seed_;
    Plant plant_;
    std::unique_ptr<TestWindow> window_;
};
