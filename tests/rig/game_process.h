// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// GameProcess: what the X and the Wayland drivers of the built game share. The
// game runs as a child of the test driver with nothing of the desktop the tests
// run in, and is read back from shots of its client area, which the window
// system's driver (RealGame, WaylandGame) takes.
#pragma once

#include "client_area.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>

class GameProcess {
public:
    virtual ~GameProcess(); // a game still running is killed
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Variables that start() sets (or, with a null value, removes) in the game's
    // environment after its own defaults, e.g. a scale factor or a theme.
    void setEnvironment(const QString& name, const QString& value) { environment_.append({name, value}); }

    qint64 pid() const { return pid_; }

    // The client area as it is on the screen, in device pixels; null if it
    // cannot be had.
    virtual QImage shot() = 0;
    // Shots until one satisfies the condition or the time is up; returns the last one.
    QImage shotWhen(const std::function<bool(const QImage&)>& condition, int timeoutMs = 10000);
    // A square's fill in a shot; the shot's width tells its scale.
    static QRgb fill(const QImage& shot, int row, int column)
    {
        const int shotScale = std::max(1, shot.width() / quenlo::window::layout::kClientWidth);
        return shot.pixel(client_area::fillProbe(row, column) * shotScale);
    }

    // The exit code once the process has ended; -1 for a crash, -2 if it still runs.
    int waitForExit(int timeoutMs = 20000);
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    // What the game wrote so far.
    QString standardError();
    QString standardOutput();
    QString output() { return standardOutput() + standardError(); }

protected:
    explicit GameProcess(QString program);

    // The test driver's environment without the desktop's choices (theme,
    // style, session), the toolkit's own settings (scale, plugins, Wayland
    // shell) and either display: the driver adds the one it starts the game on.
    static QProcessEnvironment desktopFreeEnvironment();
    // Starts the program in the environment, with setEnvironment()'s variables
    // applied last, and waits until the window system shows its window
    // (findWindow()) and the window shows a puzzle (its first square given or
    // empty). Empty, or the problem.
    QString startGame(QProcessEnvironment environment, const QStringList& arguments);
    // Once the game runs: finds its main window and the client area in it, so
    // that shots can be taken. Empty, or the problem.
    virtual QString findWindow() = 0;

private:
    QString program_;
    QProcess process_;
    qint64 pid_ = -1;
    QByteArray error_;
    QByteArray output_;
    QList<QPair<QString, QString>> environment_;
};
