// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "play_snapshot.h"

#include "window/board/field_colours.h"

using namespace quenlo::window;

Fill shownFill(const QColor& colour)
{
    using quenlo::puzzle::FieldState;
    const std::optional<FieldState> fill = ::fillOf(colour);
    if (!fill)
        return Fill::Other;
    switch (*fill) {
    case FieldState::Empty:
        return Fill::White;
    case FieldState::Selected:
        return Fill::Red;
    case FieldState::Written:
        return Fill::Lime;
    case FieldState::Given:
        break;
    }
    return Fill::Yellow;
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
