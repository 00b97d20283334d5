// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/seams.h"

#include <QDesktopServices>
#include <QMessageBox>

#include <chrono>

std::uint64_t millisecondTickCount()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

Seams Seams::production()
{
    return {
        millisecondTickCount,
        [](QWidget* parent, const QString& title, const QString& text) {
            QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
            // Qt 6.8 and later let the box's text take the focus, and a screen
            // reader announcing the box may then leave it out as a control of
            // its own (Orca 51 does). As the box's description it is read with
            // the title by every reader, once.
            box.setAccessibleDescription(text);
            box.exec();
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}
