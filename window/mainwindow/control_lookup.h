// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Finding the window's controls by the names the layout gives them.
#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>

namespace quenlo::window {

// "shGrid37" for prefix "shGrid", row 3, column 7.
inline QString fieldControlName(const char* prefix, int row, int column)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(prefix)).arg(row).arg(column);
}

// The child of the given kind and name; a layout without it cannot run the game.
template <class Control>
Control* requireChild(const QObject* parent, const QString& name)
{
    auto* control = parent->findChild<Control*>(name);
    if (!control) {
        throw std::runtime_error(
            QStringLiteral("the window layout has no %1 named \"%2\"")
                .arg(QLatin1String(Control::staticMetaObject.className()), name)
                .toStdString());
    }
    return control;
}

} // namespace quenlo::window
