// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A memo of the layout: Qt's plain text box, read-only and wrapping, without
// scroll bars or keyboard focus, on a background of its own with fixed dark
// text. It paints exactly as the plain text box does; what it adds is where
// each drawn line and character stands, for the accessible text, because Qt's
// own answer for a plain text box puts the first line of every paragraph at
// the top of the box.
//
// A memo may be given the line pitch the layout was designed for: a line that
// its fonts make taller (Noto Sans CJK's lines are nearly one and a half ems)
// then takes that pitch, its baseline where the layout's own font puts it,
// and the glyphs keep their size.
#pragma once

#include <QPlainTextEdit>
#include <QRect>
#include <QTextBlock>

#include <optional>
#include <utility>

class QTextLine;

namespace quenlo::window {

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    TMemo(const QString& text, const QColor& background, const QColor& ink,
          QWidget* parent = nullptr);

    // A line as drawn: the characters a reader is given for it, [start, end),
    // which leave out the space where it wraps and the end of its paragraph,
    // as Qt's text cursor does; and its box in the viewport.
    struct Line {
        int start = 0;
        int end = 0;
        QRect box;
    };
    // The drawn line that holds the character at offset (its wrapping space and
    // paragraph end included), or none past the text.
    std::optional<Line> lineAt(int offset) const;
    // The character's box in the viewport, the height of its line; null past the text.
    QRect characterBox(int offset) const;
    // The character drawn at a point of the viewport, or -1 where there is none.
    int characterAt(QPoint point) const;
    // The length of the plain text, without copying it.
    int textLength() const;

    // Lines taller than pitch pixels are drawn pitch apart, each with its
    // baseline at baseline pixels below the top of its place; lines of the
    // pitch or less stay as the plain text box lays them out.
    void setLinePitch(int pitch, int baseline);

private:
    class Layout;
    Layout* layout_ = nullptr;
    // The line's place in the block's layout, down: its top and height.
    std::pair<qreal, qreal> place(const QTextLine& line) const;
    QPointF blockOrigin(const QTextBlock& block) const;
    std::pair<qreal, qreal> span(const QTextBlock& block, const QTextLine& line, int inBlock) const;
};

} // namespace quenlo::window
