// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// WaylandGame: the built quenlo binary as a native Wayland client of a nested
// weston, found through the compositor's scene graph, read back from the
// output and clicked through it. The layout, fills and shots are those of
// RealGame, so the same readers (screen_reading.h) apply.
#pragma once

#include "weston_session.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class WaylandGame {
public:
    WaylandGame(WestonSession& weston, QString program);
    ~WaylandGame(); // a game still running is killed
    WaylandGame(const WaylandGame&) = delete;
    WaylandGame& operator=(const WaylandGame&) = delete;

    // Variables that start() sets (or, with a null value, removes) in the game's
    // environment after its own defaults.
    void setEnvironment(const QString& name, const QString& value) { environment_.append({name, value}); }

    // Starts the game on the compositor alone (no X display) and waits until the
    // compositor shows its window with a puzzle in it. Empty, or the problem.
    QString start();

    // The client area as it is on the output, in device pixels.
    QImage shot();
    // Shots until one satisfies the condition or the time is up; returns the last one.
    QImage shotWhen(const std::function<bool(const QImage&)>& condition, int timeoutMs = 10000);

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

    // The exit code once the process has ended; -1 for a crash, -2 if it still runs.
    int waitForExit(int timeoutMs = 20000);
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    QString standardError();
    QString standardOutput();

private:
    QProcessEnvironment gameEnvironment() const;
    QString findMainWindow();
    QString findClientArea();

    WestonSession& weston_;
    QString program_;
    QProcess process_;
    QByteArray error_, output_;
    QList<QPair<QString, QString>> environment_;
    WestonSession::Toplevel window_;
    QPoint clientOrigin_; // device pixels of the output
};
