// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "accessible_desktop.h"

QString AccessibleDesktop::start()
{
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return QStringLiteral("run inside dbus-run-session (CTest does)");
    const QString problem = x_.start();
    return problem.isEmpty() ? bus_.start(x_.environment()) : problem;
}

void AccessibleDesktop::stop()
{
    bus_.stop();
}
