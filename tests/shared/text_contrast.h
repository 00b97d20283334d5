// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Reading a text's contrast off a picture of it, for the widget and the
// real-window tests alike: what stands behind the text is the colour most of its
// area has, and the text must have enough pixels that stand out from it by the
// WCAG minimum (a stray pixel does not make a readable text).
#pragma once

#include "window/widgets/contrast.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdlib>

struct TextReading {
    QColor background;
    QColor ink;        // the pixel that stands out most
    double ratio = 1;  // the ink's contrast against the background
    int legiblePixels = 0;

    // Enough of the text reaches the minimum to be read.
    bool legible() const { return legiblePixels >= 10; }
};

inline TextReading readText(const QImage& picture, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    TextReading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            reading.background = QColor::fromRgb(it.key());
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = quenlo::window::contrast::ratio(QColor::fromRgb(it.key()), reading.background);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.ink = QColor::fromRgb(it.key());
        }
        if (ratio >= quenlo::window::contrast::kMinimumForText)
            reading.legiblePixels += it.value();
    }
    return reading;
}

// Blue well above red and green, and neither of those much above the other.
inline bool plainlyBlue(const QColor& colour)
{
    return colour.blue() >= 200 && colour.blue() - std::max(colour.red(), colour.green()) >= 96
           && std::abs(colour.red() - colour.green()) <= 32;
}
