// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/tshape.h"

#include <QPainter>

namespace quenlo::window {

TShape::TShape(QWidget* parent) : QWidget(parent)
{
    // Purely decorative: clicks go to whatever lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setBrushColor(const QColor& color)
{
    if (color == brushColor_)
        return;
    brushColor_ = color;
    update();
    emit brushColorChanged();
}

// The outline is one logical pixel wide on every edge, drawn as filled rectangles
// rather than a stroke: a cosmetic pen stays one device pixel thin at scale 2 and
// lands between pixels at fractional scales. Filled rectangles cover whole device
// pixels at any scale, so neighbouring squares meet with no gap and the fill stays
// one exact colour.
void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), brushColor_);
}

} // namespace quenlo::window
