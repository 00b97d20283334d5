// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/tstatictext.h"

#include "window/widgets/contrast.h"

#include <QMouseEvent>
#include <QPainter>

namespace quenlo::window {

TStaticText::TStaticText(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TStaticText::setText(const QString& newText)
{
    if (newText == text_)
        return;
    text_ = newText;
    update();
    emit textChanged();
}

void TStaticText::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void TStaticText::setLegibleTextColor(const QColor& color)
{
    shadedForContrast_ = true;
    setTextColor(color);
}

void TStaticText::paintEvent(QPaintEvent*)
{
    // Judged at each paint against the face as it is now: a theme changed while the
    // game runs reaches the widget as a new palette, and a new palette repaints it.
    const QColor wanted = palette().color(QPalette::WindowText);
    QPainter painter(this);
    painter.setPen(shadedForContrast_
                       ? contrast::legibleShade(wanted, palette().color(backgroundRole()))
                       : wanted);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text_);
}

void TStaticText::click()
{
    emit clicked(this);
}

// A click is a left press and release inside the box, as with a button.
void TStaticText::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (inside)
        click();
}

} // namespace quenlo::window
