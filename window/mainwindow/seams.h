// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What the window takes from the outside world, replaceable by tests.
#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>

class QWidget;

namespace quenlo::window {

struct Seams {
    // The seed of the run's generator; by default the millisecond tick count.
    std::function<std::uint64_t()> seed;
    // A modal information box with one OK button.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> showMessage;
    // Opens an address in the desktop's browser; tells whether that started.
    std::function<bool(const QUrl& url)> openUrl;

    static Seams production();
};

std::uint64_t millisecondTickCount();

} // namespace quenlo::window
