// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/mainwindow/seams.h"

#include <QDesktopServices>
#include <QMessageBox>

#include <chrono>

namespace quenlo::window {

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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            // Qt 6.8 and later let the box's text take the focus, and a screen
            // reader announcing the box may then leave it out as a control of
            // its own (Orca 51 does); as the box's description it is read with
            // the title, once (Orca 48 and 51). Below 6.8 readers take the text
            // for the box's label, and Orca 43 would read a description too.
            box.setAccessibleDescription(text);
#endif
            box.exec();
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}

} // namespace quenlo::window
