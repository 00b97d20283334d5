// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// How well a text stands out from what lies behind it, the WCAG 2 way: the ratio
// of the two colours' relative luminances, each plus 0.05, lighter over darker.
// Window-free, so the window and its tests judge colours by the same numbers.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace quenlo::window::contrast {

// WCAG 2 AA for normal text.
inline constexpr double kMinimumForText = 4.5;

inline double relativeLuminance(const QColor& colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
           + 0.0722 * linear(rgb.blueF());
}

inline double ratio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a) + 0.05;
    const double lb = relativeLuminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// The colour itself where it reaches the minimum against the background, else the
// nearest shade of it that does: mixed a step at a time towards white (on a dark
// background) or towards black (on a light one), so it keeps its hue. White or
// black always gets there, so a shade is always found.
inline QColor legibleShade(const QColor& wanted, const QColor& background)
{
    const QColor rgb = wanted.toRgb();
    auto mixed = [&](int towards, int step) {
        auto channel = [&](int value) { return value + (towards - value) * step / 255; };
        return QColor(channel(rgb.red()), channel(rgb.green()), channel(rgb.blue()));
    };
    for (int step = 0; step <= 255; ++step)
        for (const int towards : {255, 0})
            if (const QColor shade = mixed(towards, step); ratio(shade, background) >= kMinimumForText)
                return shade;
    return rgb;
}

} // namespace quenlo::window::contrast
