// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The AT-SPI accessibility bus, as at-spi2-core's launcher brings it up inside
// the session bus the test runs in (CTest runs such tests in dbus-run-session):
// the launcher owns the accessibility bus and tells the session bus, and with
// DISPLAY set the X root window too, where it is. The one owner of the
// launcher for every test that needs the bus.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus(); // the bus goes with the launcher
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // What is missing for the bus on this machine or in this test, or an empty string.
    static QString missingComponent();
    // Starts the launcher in the environment, with `arguments` after its own
    // --launch-immediately; its output goes to `logFile`, or with the test's
    // where that is empty. Returns an empty string or what went wrong.
    QString start(const QProcessEnvironment& environment, const QStringList& arguments = {},
                  const QString& logFile = {});
    bool isRunning() const { return launcher_.state() != QProcess::NotRunning; }
    // Ends the launcher, and with it the accessibility bus.
    void stop();

private:
    QProcess launcher_;
};
