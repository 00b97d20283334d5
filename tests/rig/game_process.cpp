// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "game_process.h"

#include "child_process.h"

#include <QTest>

GameProcess::GameProcess(QString program) : program_(std::move(program)) {}

GameProcess::~GameProcess()
{
    killIfRunning(process_);
}

QProcessEnvironment GameProcess::desktopFreeEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_STYLE_OVERRIDE",
                             "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "SESSION_MANAGER", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR",
                             "QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_WAYLAND_SHELL_INTEGRATION",
                             "QT_WAYLAND_DECORATION", "QT_QPA_PLATFORM_PLUGIN_PATH",
                             "QT_DEBUG_PLUGINS"})
        environment.remove(QString::fromLatin1(name));
    // English, whatever language the desktop the tests run on has; a test
    // that wants another sets the locale variables itself.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return environment;
}

QString GameProcess::startGame(QProcessEnvironment environment, const QStringList& arguments)
{
    for (const auto& [name, value] : environment_) {
        if (value.isNull())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    process_.setProcessEnvironment(environment);
    startTiedToDriver(process_, program_, arguments);
    if (!process_.waitForStarted(10000))
        return QStringLiteral("cannot start %1: %2").arg(program_, process_.errorString());
    pid_ = process_.processId();
    if (QString problem = findWindow(); !problem.isEmpty())
        return problem;
    const auto showsPuzzle = [](const QImage& shot) {
        const QRgb corner = fill(shot, 0, 0);
        return corner == colour::kYellow || corner == colour::kWhite;
    };
    const QImage first = shotWhen(showsPuzzle);
    if (first.isNull() || !showsPuzzle(first))
        return QStringLiteral("the window shows no puzzle");
    return {};
}

QImage GameProcess::shotWhen(const std::function<bool(const QImage&)>& condition, int timeoutMs)
{
    QImage last;
    const bool met = QTest::qWaitFor([&] {
        last = shot();
        return !last.isNull() && condition(last);
    }, timeoutMs);
    Q_UNUSED(met); // the caller judges the last shot itself
    return last;
}

int GameProcess::waitForExit(int timeoutMs)
{
    return exitCodeOf(process_, timeoutMs);
}

QString GameProcess::standardError()
{
    error_ += process_.readAllStandardError();
    return QString::fromLocal8Bit(error_);
}

QString GameProcess::standardOutput()
{
    output_ += process_.readAllStandardOutput();
    return QString::fromLocal8Bit(output_);
}
