// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The child processes of the rig (servers, tools, the game) and the files they
// leave: started tied to the test driver, waited for, ended.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts a child process that gets SIGTERM when the test driver dies, so that no
// X server or game outlives a crashed or killed run.
void startTiedToDriver(QProcess& process, const QString& program, const QStringList& arguments);
// Waits for a game to end: its exit code, -1 for a crash, -2 if it still runs.
int exitCodeOf(QProcess& process, int timeoutMs);
// Kills a process still running and waits for it to go.
void killIfRunning(QProcess& process);
// Asks a server still running to end, and kills it if it does not in time.
void stopProcess(QProcess& process);
// A file's text (a log, a /proc entry) in the local encoding, empty if it cannot be read.
QString fileText(const QString& path);
