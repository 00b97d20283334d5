// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Why the toolkit could not start, in one line for the player.
#pragma once

#include <QString>

namespace quenlo::app {

// The line for a toolkit that could not start: from what can be checked
// (the window system asked for, whether its plugin is installed, whether its
// display is set and running), and only where that finds nothing wrong from
// what the toolkit said while it tried (`said`).
QString toolkitFailureLine(const QString& said);

// The line for a window system that started with no screen at all.
QString noScreenLine(const QString& platform);

// What the checks alone find wrong with the start of the window system asked
// for, as the line above words it; empty where they find nothing.
QString checkedStartFailure();

} // namespace quenlo::app
