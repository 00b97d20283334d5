// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "screen_reading.h"

#include "real_game.h"

#include <algorithm>

using namespace quenlo::window;

using namespace client_area;

QStringList fieldLetters(const QImage& shot)
{
    const int shotScale = std::max(1, shot.width() / kClientWidth); // as RealGame::fill takes it
    const QRgb background = shot.pixel(kBackgroundProbe * shotScale);
    QStringList rows;
    for (int r = 0; r < kRows; ++r) {
        QString letters;
        for (int c = 0; c < kColumns; ++c) {
            const QRgb fill = RealGame::fill(shot, r, c);
            letters += fill == kYellow.rgb() ? 'Y'
                       : fill == kRed.rgb()   ? 'R'
                       : fill == kLime.rgb()  ? 'L'
                       : fill == kWhite.rgb() ? 'W'
                       : fill == background   ? 'B'
                                              : '?';
        }
        rows << letters;
    }
    return rows;
}

bool allPixels(const QImage& shot, const QRect& rect, QRgb rgb)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (shot.pixel(x, y) != rgb)
                return false;
    return true;
}

bool anyPixel(const QImage& shot, const QRect& rect, QRgb rgb)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (shot.pixel(x, y) == rgb)
                return true;
    return false;
}

bool hiddenLooksBare(const QImage& shot, int row, int column, int rows, QRgb background)
{
    const QRect field = square(row, column);
    const QRect sums = sumBand(rows);
    for (int y = field.top(); y <= field.bottom(); ++y)
        if (y < sums.top() || y > sums.bottom())
            if (!allPixels(shot, {field.left(), y, field.width(), 1}, background))
                return false;
    return true;
}
