// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A one-line caption, centred on a transparent background, that reports clicks
// anywhere in its box, also while the caption is empty.
#pragma once

#include <QString>
#include <QWidget>

namespace quenlo::window {

class TStaticText : public QWidget {
    Q_OBJECT
public:
    explicit TStaticText(QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);

    void setTextColor(const QColor& color);
    // The text colour as wanted; on a window face it does not stand out from (as a
    // blue on a dark theme), the text takes the nearest shade of it that does.
    void setLegibleTextColor(const QColor& color);

    // A click from elsewhere than the mouse, as a screen reader's press action:
    // the same signal, so the same handler decides.
    void click();

signals:
    // Names the text itself, as the window's handlers take the object that
    // raised the event: a handler is bound to this signal directly.
    void clicked(QObject* sender);
    void textChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString text_;
    bool pressed_ = false;
    bool shadedForContrast_ = false;
};

} // namespace quenlo::window
