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
            // From Qt 6.8 the box's text can take the focus, and a reader may
            // then skip it as a control of its own; as the box's description it
            // is read with the title, once. Below 6.8 the text is the box's
            // label, and a description would be read a second time.
            box.setAccessibleDescription(text);
#endif
            box.exec();
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}

} // namespace quenlo::window
