// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// WaylandGame: the built quenlo binary as a native Wayland client of a nested
// weston, found through the compositor's scene graph, read back from the
// output and clicked through it. Its shots are those of RealGame, so the same
// readers (screen_reading.h) apply.
#pragma once

#include "game_process.h"
#include "weston_session.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class WaylandGame : public GameProcess {
public:
    WaylandGame(WestonSession& weston, QString program);

    // Starts the game on the compositor alone (no X display) and waits until the
    // compositor shows its window with a puzzle in it. Empty, or the problem.
    QString start();

    // The client area as it is on the output, in device pixels.
    QImage shot() override;

    // A click at a point of the client area, in the layout's logical pixels;
    // the pointer is parked again afterwards.
    bool click(QPoint client);
    bool clickField(int row, int column);
    bool clickButton(const QRect& button) { return click(button.center()); }

    // Another top-level window of the game than its main window: a message box.
    std::optional<WestonSession::Toplevel> box();
    // Clicks the box's title bar, so that it holds the keyboard, and presses
    // Return, until the box is gone.
    bool closeBox();
    // Clicks the close button of the window's title bar, which the toolkit draws
    // itself under Wayland.
    bool clickCloseButton();


private:
    QProcessEnvironment gameEnvironment() const;
    QString findWindow() override;
    QString findMainWindow();
    QString findClientArea();

    WestonSession& weston_;
    WestonSession::Toplevel window_;
    QPoint clientOrigin_; // device pixels of the output
};
