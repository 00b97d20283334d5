// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What a screen reader is told after the moves that change the whole board,
// each written once here.
#pragma once

#include <QString>

inline QString newPuzzleSpoken(int rows)
{
    return QStringLiteral("New puzzle shown, %1 rows").arg(rows);
}
inline const QString kClearedAllSpoken = QStringLiteral("Every field you wrote is cleared");
inline const QString kSolutionShownSpoken = QStringLiteral("The solution is shown");
