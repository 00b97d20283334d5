// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "play_snapshot.h"

#include "window/field_colours.h"

Fill fillOf(const QColor& colour)
{
    // Exact RGB values; the alpha must be opaque too.
    if (colour == kWhite)
        return Fill::White;
    if (colour == kRed)
        return Fill::Red;
    if (colour == kLime)
        return Fill::Lime;
    if (colour == kYellow)
        return Fill::Yellow;
    return Fill::Other;
}

QString fillName(Fill fill)
{
    switch (fill) {
    case Fill::White:
        return QStringLiteral("white");
    case Fill::Red:
        return QStringLiteral("red");
    case Fill::Lime:
        return QStringLiteral("lime");
    case Fill::Yellow:
        return QStringLiteral("yellow");
    case Fill::Unseen:
        return QStringLiteral("unseen");
    case Fill::Other:
        break;
    }
    return QStringLiteral("another colour");
}

QString phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Solving:
        return QStringLiteral("solving");
    case Phase::Solved:
        return QStringLiteral("solved");
    case Phase::Failed:
        return QStringLiteral("failed");
    case Phase::Revealed:
        return QStringLiteral("revealed");
    }
    return QStringLiteral("?");
}
