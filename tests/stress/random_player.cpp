// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "random_player.h"

#include "window/mainwindow/layout_geometry.h"

#include <algorithm>

using namespace quenlo::window;

RandomPlayer::RandomPlayer(std::uint64_t seed, Supports supports)
    : random_(seed), supports_(std::move(supports))
{
}

int RandomPlayer::pick(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

bool RandomPlayer::chance(int percent)
{
    return pick(100) < percent;
}

Action RandomPlayer::next(const Snapshot& s, Phase phase)
{
    if (!plan_.empty())
        return nextOfPlan(s);
    if (doneAfterPlan_) {
        doneAfterPlan_ = false;
        return Action::simple(Action::Kind::Done);
    }
    if (s.window && phase == Phase::Solving && chance(5)) {
        planSolving(s, s.window->grid);
        if (!plan_.empty())
            return nextOfPlan(s);
    }
    for (;;) {
        const Action action = single(s);
        if (supports_(action.kind))
            return action;
    }
}

Action RandomPlayer::single(const Snapshot& s)
{
    using Kind = Action::Kind;
    int roll = pick(1000);
    auto take = [&roll](int weight) { return (roll -= weight) < 0; };
    if (take(290))
        return Action::field(pick(kMaxRows), pick(kColumns));
    if (take(10))
        return Action::rightClick(pick(kMaxRows), pick(kColumns));
    if (take(15))
        return Action::simple(Kind::Tab);
    if (take(15))
        return Action::simple(Kind::Space);
    // A point of a field's square: within its text, or in the band above or below it.
    using layout::kFieldSize, layout::kFieldTextInset;
    if (take(100))
        return Action::fieldAt(pick(kMaxRows), pick(kColumns), pick(kFieldSize),
                               kFieldTextInset + pick(kFieldSize - 2 * kFieldTextInset));
    if (take(80))
        return Action::band(pick(kMaxRows), pick(kColumns), pick(kFieldSize),
                            chance(50) ? pick(kFieldTextInset)
                                       : kFieldSize - kFieldTextInset + pick(kFieldTextInset));
    if (take(250)) {
        const bool selected = s.window && s.window->selRow >= 0 && s.window->selCol >= 0;
        if (selected && chance(50))
            return Action::digit(s.window->grid[s.window->selRow][s.window->selCol]);
        return Action::digit(pick(10));
    }
    if (take(50))
        return Action::simple(Kind::Clear);
    if (take(30))
        return Action::simple(Kind::ClearAll);
    if (take(25))
        return Action::simple(Kind::Done);
    if (take(40))
        return Action::simple(Kind::Show);
    if (take(25))
        return Action::simple(Kind::New);
    if (take(20))
        return Action::size(4 + pick(3));
    if (take(20))
        return Action::level(1 + pick(2));
    if (take(10))
        return Action::simple(Kind::About);
    if (take(10))
        return Action::simple(Kind::Licence);
    return Action::simple(Kind::Website);
}

void RandomPlayer::planSolving(const Snapshot& s, const Grid& grid)
{
    for (int r = 0; r < s.rows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (s.fills[r][c] == Fill::Yellow)
                continue;
            // A 0 may be left empty: it adds nothing and zeros never touch.
            const int digit = grid[r][c] == 0 && chance(30) ? -1 : grid[r][c];
            plan_.push_back({r, c, digit, false});
        }
    }
    std::shuffle(plan_.begin(), plan_.end(), random_);
    if (!plan_.empty() && chance(40))
        slip(grid);
    doneAfterPlan_ = true;
}

// One slip: a wrong digit, or two fields of a column that trade their digits,
// so that the sums still add up while two rows hold a digit twice.
void RandomPlayer::slip(const Grid& grid)
{
    Step& first = plan_[static_cast<std::size_t>(pick(static_cast<int>(plan_.size())))];
    if (chance(50)) {
        const auto other = std::ranges::find_if(plan_, [&first](const Step& step) {
            return step.column == first.column && step.row != first.row && step.digit != first.digit;
        });
        if (other != plan_.end()) {
            std::swap(first.digit, other->digit);
            return;
        }
    }
    first.digit = (grid[first.row][first.column] + 1 + pick(9)) % 10;
}

Action RandomPlayer::nextOfPlan(const Snapshot& s)
{
    Step& step = plan_.front();
    if (!step.clicked) {
        step.clicked = true;
        // A red field is selected already; a click would deselect it.
        if (s.fills[step.row][step.column] != Fill::Red)
            return Action::field(step.row, step.column);
    }
    const Action write = step.digit < 0 ? Action::simple(Action::Kind::Clear)
                                        : Action::digit(step.digit);
    plan_.pop_front();
    return write;
}
