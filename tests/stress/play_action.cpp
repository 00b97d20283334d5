// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "play_action.h"

#include "window/mainwindow/layout_geometry.h"

using namespace quenlo::window;

QString Action::describe() const
{
    switch (kind) {
    case Kind::FieldText:
        if (atCentre)
            return QStringLiteral("click the text of field (%1, %2)").arg(row).arg(column);
        return QStringLiteral("click the text of field (%1, %2) at +%3,+%4 in its square")
            .arg(row).arg(column).arg(dx).arg(dy);
    case Kind::FieldRight:
        return QStringLiteral("right-click the text of field (%1, %2)").arg(row).arg(column);
    case Kind::FieldBand:
        return QStringLiteral("click square (%1, %2) at +%3,+%4, %5 its text")
            .arg(row).arg(column).arg(dx).arg(dy)
            .arg(dy < layout::kFieldTextInset ? QStringLiteral("above") : QStringLiteral("below"));
    case Kind::Digit:
        return QStringLiteral("click \"%1\"").arg(value);
    case Kind::Clear:
        return QStringLiteral("click \"Clear\"");
    case Kind::ClearAll:
        return QStringLiteral("click \"Clear all\"");
    case Kind::Done:
        return QStringLiteral("click \"Done\"");
    case Kind::Show:
        return QStringLiteral("click \"Show\"");
    case Kind::New:
        return QStringLiteral("Puzzle > New");
    case Kind::Size:
        return QStringLiteral("Options > Puzzle size > \"%1 x 10\"").arg(value);
    case Kind::Level:
        return QStringLiteral("Options > Difficulty > \"Level %1\"").arg(value);
    case Kind::About:
        return QStringLiteral("Help > About");
    case Kind::Licence:
        return QStringLiteral("Help > Source and copyright");
    case Kind::Website:
        return QStringLiteral("Help > website");
    case Kind::Tab:
        return QStringLiteral("press Tab");
    case Kind::Space:
        return QStringLiteral("press Space");
    }
    return QStringLiteral("?");
}
