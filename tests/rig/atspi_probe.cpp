// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "atspi_probe.h"

#include "child_process.h"

QByteArray runAtspiProbe(const QProcessEnvironment& environment, qint64 pid,
                         const QStringList& command, QString& problem)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUENLO_PYTHON),
                  QStringList{QStringLiteral(QUENLO_ATSPI_PROBE), QString::number(pid)} + command);
    if (!process.waitForFinished(kAtspiProbeMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        problem = QStringLiteral("probe %1 failed: %2 %3")
                      .arg(command.join(QLatin1Char(' ')), process.errorString(),
                           QString::fromLocal8Bit(process.readAllStandardError()));
        return {};
    }
    problem.clear();
    return process.readAllStandardOutput();
}

void startAtspiListener(QProcess& process, const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    startTiedToDriver(process, QStringLiteral(QUENLO_PYTHON),
                      {QStringLiteral(QUENLO_ATSPI_PROBE), QStringLiteral("listen")});
}
