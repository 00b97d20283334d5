// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/tmemo.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPalette>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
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

// Qt's plain text layout stacks each line at the height its fonts give it and
// ignores a block's line height, and its block layout is not ours to change.
// So the lines it lays out are moved here: the plain text box asks for a
// block's bounding rectangle before it paints the block and before it counts
// its lines for the scroll bar, and every answer first sets the block's lines
// to their places again, as Qt may have laid the block out anew.
class TMemo::Layout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    int pitch = 0;
    int baseline = 0;

    bool capped(const QTextLine& line) const { return pitch > 0 && line.height() > pitch; }

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        QRectF bounds = QPlainTextDocumentLayout::blockBoundingRect(block);
        QTextLayout* layout = block.layout();
        if (pitch <= 0 || !block.isVisible() || layout->lineCount() == 0)
            return bounds;
        // From the top as Qt's layout stacks them: each line its height, less
        // a negative leading; a capped line the pitch, its baseline lifted.
        qreal top = 0;
        qreal bottom = 0;
        bool moved = false;
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            if (capped(line)) {
                line.setPosition(QPointF(line.x(), top + baseline - line.ascent()));
                bottom = std::max(bottom, top + pitch);
                top += pitch;
                moved = true;
            } else {
                line.setPosition(QPointF(line.x(), top));
                bottom = std::max(bottom, top + std::ceil(line.height()));
                top += line.height();
                if (line.leading() < 0)
                    top += std::ceil(line.leading());
            }
        }
        if (!moved)
            return bounds;
        const qreal margin = block.next().isValid() ? 0 : document()->documentMargin();
        bounds.setHeight(bottom + margin);
        return bounds;
    }
};

// The plain text box paints each block's layout from the block's place in the
// content, moved by the content offset (which holds the top margin).
QPointF TMemo::blockOrigin(const QTextBlock& block) const
{
    return blockBoundingGeometry(block).translated(contentOffset()).topLeft()
           + block.layout()->position();
}

TMemo::TMemo(const QString& text, const QColor& background, const QColor& ink, QWidget* parent)
    : QPlainTextEdit(parent)
{
    // The text is laid out by a document of the memo's own, filled before the
    // box takes it.
    auto* content = new QTextDocument(this);
    layout_ = new Layout(content);
    content->setDocumentLayout(layout_);
    // The plain text box gives its own document the box's font; one it is
    // given keeps the application's until the box's font changes.
    content->setDefaultFont(font());
    content->setPlainText(text);
    setDocument(content);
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

void TMemo::setLinePitch(int pitch, int baseline)
{
    layout_->pitch = pitch;
    layout_->baseline = baseline;
    document()->markContentsDirty(0, document()->characterCount());
}

std::pair<qreal, qreal> TMemo::place(const QTextLine& line) const
{
    if (layout_->capped(line))
        return {line.y() + line.ascent() - layout_->baseline, layout_->pitch};
    return {line.y(), line.height()};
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
    const auto [top, height] = place(line);
    found.box = outward(from.x() + line.x(), from.y() + top,
                        from.x() + line.x() + line.naturalTextWidth(), from.y() + top + height);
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
            const auto [inLayout, height] = place(line);
            const qreal top = from.y() + inLayout;
            if (point.y() < top || point.y() >= top + height)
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
