// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Where a screen reader meets the game: a private X server with the AT-SPI
// bus brought up on it, inside the session bus the test runs in.
#pragma once

#include "accessibility_bus.h"
#include "x_session.h"

#include <QString>

class AccessibleDesktop {
public:
    // Starts the X server, then the bus on it. Returns an empty string, or
    // what went wrong (a test outside dbus-run-session, say).
    QString start();
    // Ends the bus; the X server goes with the object.
    void stop();

    XSession& x() { return x_; }

private:
    XSession x_;
    AccessibilityBus bus_;
};
