// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The accessible face of a memo: its text with every line and character where
// the memo draws it, so that a screen reader's review of the window meets the
// lines in the order they stand on the screen.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace quenlo::window {

// For QAccessible::installFactory: the interface of a TMemo, null for anything else.
QAccessibleInterface* memoAccessibleFactory(const QString& className, QObject* object);

} // namespace quenlo::window
