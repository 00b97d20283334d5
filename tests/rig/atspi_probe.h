// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The test's side of atspi_probe.py, which reads and presses through the
// AT-SPI bus as a screen reader does (Debian's python3 with pyatspi).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How long one probe may take: the bus answers slowly on a busy machine.
inline constexpr int kAtspiProbeMs = 60000;

// Runs one command of the probe, e.g. {"tree"} or {"press", "Done"}, for the
// game of that process id: its output, or an empty array and the problem.
QByteArray runAtspiProbe(const QProcessEnvironment& environment, qint64 pid,
                         const QStringList& command, QString& problem);
// Starts the probe as a listener on the bus, as a screen reader listens; it
// prints "listening" once its listeners are registered.
void startAtspiListener(QProcess& process, const QProcessEnvironment& environment);
