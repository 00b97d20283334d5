// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "accessibility_bus.h"

#include "child_process.h"

#include <QFileInfo>

namespace {

// Found by the build (tests/rig/CMakeLists.txt), where Debian's releases keep it.
QString launcherPath()
{
    return QStringLiteral(QUENLO_ATSPI_BUS_LAUNCHER);
}

} // namespace

AccessibilityBus::~AccessibilityBus()
{
    stop();
}

QString AccessibilityBus::missingComponent()
{
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return QStringLiteral("no session bus (the test runs inside dbus-run-session)");
    if (!QFileInfo(launcherPath()).isExecutable())
        return QStringLiteral("no at-spi-bus-launcher (Debian package at-spi2-core)");
    return {};
}

QString AccessibilityBus::start(const QProcessEnvironment& environment,
                                const QStringList& arguments, const QString& logFile)
{
    if (QString missing = missingComponent(); !missing.isEmpty())
        return missing;
    launcher_.setProcessEnvironment(environment);
    if (logFile.isEmpty()) {
        launcher_.setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        launcher_.setStandardOutputFile(logFile);
        launcher_.setStandardErrorFile(logFile, QIODevice::Append);
    }
    startTiedToDriver(launcher_, launcherPath(),
                      QStringList{QStringLiteral("--launch-immediately")} + arguments);
    if (!launcher_.waitForStarted(10000))
        return QStringLiteral("at-spi-bus-launcher did not start: ") + launcher_.errorString();
    return {};
}

void AccessibilityBus::stop()
{
    stopProcess(launcher_);
}
