// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/tmemo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPalette>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace quenlo::window {

namespace {

QRect outward(qreal left, qreal top, qreal right, qreal bottom)
{
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

} // namespace

// The plain text box paints each block's layout from the block's place in the
// content, moved by the content offset (which holds the top margin).
QPointF TMemo::blockOrigin(const QTextBlock& block) const
{
    return blockBoundingGeometry(block).translated(contentOffset()).topLeft()
           + block.layout()->position();
}

TMemo::TMemo(const QString& text, const QColor& background, const QColor& ink, QWidget* parent)
    : QPlainTextEdit(text, parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, ink);
    setPalette(colours);
}

// The document keeps its length, with one end of paragraph more than its plain text.
int TMemo::textLength() const
{
    return document()->characterCount() - 1;
}

std::optional<TMemo::Line> TMemo::lineAt(int offset) const
{
    if (offset < 0 || offset >= textLength())
        return std::nullopt;
    const QTextBlock block = document()->findBlock(offset);
    // First, as finding the block's place lays it out where it was not drawn yet.
    const QPointF from = blockOrigin(block);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    if (!line.isValid())
        return std::nullopt;
    Line found;
    found.start = block.position() + line.textStart();
    found.end = found.start + line.textLength();
    const bool wraps = line.lineNumber() < layout->lineCount() - 1;
    if (wraps && line.textLength() > 0 && document()->characterAt(found.end - 1).isSpace())
        --found.end;
    found.box = outward(from.x() + line.x(), from.y() + line.y(),
                        from.x() + line.x() + line.naturalTextWidth(),
                        from.y() + line.y() + line.height());
    return found;
}

QRect TMemo::characterBox(int offset) const
{
    const std::optional<Line> line = lineAt(offset);
    if (!line)
        return {};
    const QTextBlock block = document()->findBlock(offset);
    const int inBlock = offset - block.position();
    const QTextLine drawn = block.layout()->lineForTextPosition(inBlock);
    const QPointF from = blockOrigin(block);
    const auto [left, right] = span(block, drawn, inBlock);
    return outward(from.x() + left, line->box.top(), from.x() + right,
                   line->box.top() + line->box.height());
}

// A character reaches from its cursor place to where the next one on its line
// starts; the last on its line as far as it advances; a paragraph's end is
// drawn as nothing. In the block's layout, across.
std::pair<qreal, qreal> TMemo::span(const QTextBlock& block, const QTextLine& line,
                                    int inBlock) const
{
    const qreal left = line.cursorToX(inBlock);
    if (inBlock + 1 < line.textStart() + line.textLength())
        return {left, line.cursorToX(inBlock + 1)};
    if (inBlock < block.length() - 1)
        return {left, left + QFontMetricsF(font()).horizontalAdvance(
                                 document()->characterAt(block.position() + inBlock))};
    return {left, left};
}

int TMemo::characterAt(QPoint point) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF from = blockOrigin(block);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = from.y() + line.y();
            if (point.y() < top || point.y() >= top + line.height())
                continue;
            for (int inBlock = line.textStart(); inBlock < line.textStart() + line.textLength();
                 ++inBlock) {
                const auto [left, right] = span(block, line, inBlock);
                if (from.x() + left <= point.x() && point.x() < from.x() + right)
                    return block.position() + inBlock;
            }
        }
    }
    return -1;
}

} // namespace quenlo::window
