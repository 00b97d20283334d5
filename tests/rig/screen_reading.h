// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Reading the game's client area from a shot: fills as letters, runs of pixels,
// hidden fields.
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QStringList>

// One letter per field: Y(ellow) given, R(ed) selected, L(ime) written, W(hite)
// empty, B(ackground) hidden, ? anything else.
QStringList fieldLetters(const QImage& shot);

bool allPixels(const QImage& shot, const QRect& rect, QRgb rgb);
bool anyPixel(const QImage& shot, const QRect& rect, QRgb rgb);

// A hidden field shows nothing of itself: no outline, no fill, no digit, only the
// background. The sum texts of a puzzle of `rows` rows stand in the first hidden
// row, so their band is left out.
bool hiddenLooksBare(const QImage& shot, int row, int column, int rows, QRgb background);
