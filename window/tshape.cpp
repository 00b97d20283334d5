#include "window/tshape.h"

#include <QPainter>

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

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), brushColor_);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
