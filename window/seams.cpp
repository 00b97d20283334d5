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
            QMessageBox::information(parent, title, text, QMessageBox::Ok);
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}
