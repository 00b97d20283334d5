// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "random_play.h"

#include "invariants.h"
#include "random_player.h"
#include "reference_model.h"

namespace {

// One game played from its start and checked after every action.
class Session {
public:
    explicit Session(const DriverFactory& makeDriver) : driver_(makeDriver())
    {
        const QString started = driver_->start();
        if (!started.isEmpty()) {
            startProblems_ << started;
            return;
        }
        last_ = driver_->snapshot();
        model_.adoptPuzzle(last_);
        startProblems_ += checker_.freshPuzzle(last_, model_.level());
        startProblems_ += model_.compare(last_);
    }

    const QStringList& startProblems() const { return startProblems_; }
    const Snapshot& last() const { return last_; }
    Phase phase() const { return checker_.phase(); }
    bool supports(Action::Kind kind) const { return driver_->supports(kind); }
    QString finish() { return driver_->finish(); }

    QStringList play(const Action& action, Coverage* coverage = nullptr)
    {
        // Space presses the button with the focus, whichever that is now.
        const Action effect = action.kind == Action::Kind::Space
            ? driver_->buttonWithFocus().value_or(action)
            : action;
        model_.apply(effect);
        const QString driven = driver_->perform(action, model_.expectedBox());
        if (!driven.isEmpty())
            return {QStringLiteral("driver: %1").arg(driven)};

        last_ = driver_->snapshot();
        if (model_.verdictUnknown()) {
            model_.takeVerdict(!last_.showEnabled);
            if (coverage)
                ++coverage->verdictsTaken;
        }
        QStringList problems;
        if (effect.kind == Action::Kind::New) {
            model_.adoptPuzzle(last_);
            problems = checker_.freshPuzzle(last_, model_.level());
        } else {
            problems = checker_.afterAction(last_, effect.kind);
        }
        problems += model_.compare(last_);
        return problems;
    }

private:
    std::unique_ptr<PlayDriver> driver_;
    ReferenceModel model_;
    InvariantChecker checker_;
    QStringList startProblems_;
    Snapshot last_;
};

} // namespace

QString Coverage::describe() const
{
    return QStringLiteral("%1 actions; after them solving %2, solved %3, failed %4, revealed %5; "
                          "%6 verdicts read from the game")
        .arg(actions).arg(phases[0]).arg(phases[1]).arg(phases[2]).arg(phases[3])
        .arg(verdictsTaken);
}

std::optional<Failure> playRandomly(const DriverFactory& driver, std::uint64_t seed, long count,
                                    Coverage& coverage)
{
    Session session(driver);
    if (!session.startProblems().isEmpty())
        return Failure{{}, session.startProblems()};
    RandomPlayer player(seed * 0x9E3779B97F4A7C15ULL + 1,
                        [&session](Action::Kind kind) { return session.supports(kind); });
    std::vector<Action> played;
    for (long i = 0; i < count; ++i) {
        played.push_back(player.next(session.last(), session.phase()));
        const QStringList problems = session.play(played.back(), &coverage);
        ++coverage.actions;
        ++coverage.phases[static_cast<std::size_t>(session.phase())];
        if (!problems.isEmpty())
            return Failure{played, problems};
    }
    if (const QString ended = session.finish(); !ended.isEmpty())
        return Failure{played, {ended}};
    return std::nullopt;
}

std::optional<Failure> replay(const DriverFactory& driver, const std::vector<Action>& actions)
{
    Session session(driver);
    if (!session.startProblems().isEmpty())
        return Failure{{}, session.startProblems()};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const QStringList problems = session.play(actions[i]);
        if (!problems.isEmpty())
            return Failure{{actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(i) + 1},
                           problems};
    }
    return std::nullopt;
}

Failure shrink(const DriverFactory& driver, Failure failure, int maxReplays, int& replays)
{
    std::size_t parts = 2;
    while (failure.actions.size() >= 2 && replays < maxReplays) {
        const std::size_t n = failure.actions.size();
        const std::size_t slice = (n + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < n && replays < maxReplays; start += slice) {
            std::vector<Action> rest(failure.actions.begin(),
                                     failure.actions.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(),
                        failure.actions.begin() + static_cast<std::ptrdiff_t>(std::min(n, start + slice)),
                        failure.actions.end());
            ++replays;
            auto again = replay(driver, rest);
            if (again) {
                failure = std::move(*again);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (slice == 1)
                break;
            parts = std::min(parts * 2, n);
        }
    }
    return failure;
}

QString report(std::uint64_t seed, std::size_t playedBefore, const Failure& shrunk, int replays)
{
    QString text = QStringLiteral("random play with seed %1 failed after %2 actions; "
                                  "a fresh game fails after these %3 (%4 replays):\n")
                       .arg(seed).arg(playedBefore).arg(shrunk.actions.size()).arg(replays);
    for (std::size_t i = 0; i < shrunk.actions.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(shrunk.actions[i].describe());
    for (const QString& problem : shrunk.problems.mid(0, 6))
        text += QStringLiteral("  -> %1\n").arg(problem);
    return text;
}
