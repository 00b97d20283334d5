// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Random play on the built game under the rig's X server: each action done with
// the pointer, the keyboard and the menus, each snapshot read from a shot of
// the window, its boxes and what the desktop's opener was handed. The screen shows fills, not digits, nor the state
// inside the game: the checks and the model judge what it shows.
#pragma once

#include "stress/play_driver.h"
#include "rig/real_game.h"

#include <memory>

class RealGameDriver : public PlayDriver {
public:
    RealGameDriver(XSession& x, QString program);

    QString start() override;
    bool supports(Action::Kind kind) const override;
    std::optional<Action> buttonWithFocus() override { return std::nullopt; }
    QString perform(const Action& action, bool boxExpected) override;
    Snapshot snapshot() override;
    QString finish() override;

    static DriverFactory factory(XSession& x, const QString& program);

private:
    QString writeOpener();
    bool act(const Action& action);
    bool readBoxes(bool boxExpected);
    QList<QUrl> openedSince(qsizetype& seen, bool wait);

    XSession& x_;
    QString program_;
    std::unique_ptr<RealGame> game_;
    QImage showDisabled_; // the Show button as a fresh puzzle shows it
    QList<ShownBox> boxes_;
    QList<QUrl> urls_;
    QString openerCalls_;    // where the desktop's opener notes the addresses it gets
    qsizetype callsRead_ = 0;
};
