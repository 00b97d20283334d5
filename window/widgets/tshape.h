// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A filled rectangle with a one-pixel black outline; its fill is read back exactly.
#pragma once

#include <QColor>
#include <QWidget>

namespace quenlo::window {

class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* parent = nullptr);

    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& color);

signals:
    void brushColorChanged(); // the fill is also what the field says it is

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brushColor_{Qt::white};
};

} // namespace quenlo::window
