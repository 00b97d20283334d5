// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/accessibility/memo_accessibility.h"

#include "window/widgets/tmemo.h"

#include <QAccessibleWidget>
#include <QTextCursor>

#include <algorithm>
#include <optional>

namespace quenlo::window {

namespace {

// Read-only, multi-line text as Qt's plain text box presents it (its role,
// states and children), with the places taken from the memo's drawn lines.
// A line leaves out the space it wraps at and its paragraph's end, as Qt's
// text cursor does, so that the box Qt's AT-SPI bridge makes of a line's range
// (it unites the character at the range's end too) stays on the line. A reader
// asking at one of those, or in an empty paragraph, gets the next line with
// text: readers step on from a line's end, and Orca 48 takes an empty line for
// one above the window.
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(TMemo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? memo()->toPlainText() : QAccessibleWidget::text(kind);
    }

    // The text interface.
    QString text(int startOffset, int endOffset) const override
    {
        return memo()->toPlainText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return memo()->textLength(); }

    QRect characterRect(int offset) const override
    {
        const QRect box = memo()->characterBox(offset);
        return box.isNull() ? box : box.translated(memo()->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return memo()->characterAt(memo()->viewport()->mapFromGlobal(point));
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineText(lineAround(offset), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        const std::optional<TMemo::Line> line = lineAround(offset);
        return lineText(line ? lineBefore(line->start) : std::nullopt, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        const std::optional<TMemo::Line> line = lineAround(offset);
        return lineText(line ? lineFrom(line->end) : std::nullopt, startOffset, endOffset);
    }

    // The selection is the one a mouse makes; the memo takes no typing.
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        const QTextCursor cursor = memo()->textCursor();
        const bool selected = index == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        memo()->setTextCursor(cursor);
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(clamped(position));
        memo()->setTextCursor(cursor);
    }
    // The memo shows all its text at once: there is nothing to scroll to.
    void scrollToSubstring(int, int) override {}
    // One run of the memo's one font, with nothing to tell beyond the defaults.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    TMemo* memo() const { return static_cast<TMemo*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    // The line a reader is given at offset: the line whose text holds it, or else
    // the next line with text; past the last line, the last line.
    std::optional<TMemo::Line> lineAround(int offset) const
    {
        const std::optional<TMemo::Line> line = lineFrom(offset);
        return line ? line : lineBefore(characterCount());
    }
    // The first line with text whose text holds offset or comes after it.
    std::optional<TMemo::Line> lineFrom(int offset) const
    {
        for (int at = std::max(offset, 0); at < characterCount(); ++at)
            if (const std::optional<TMemo::Line> line = memo()->lineAt(at); line && at < line->end)
                return line;
        return std::nullopt;
    }
    // The last line with text that ends at or before offset.
    std::optional<TMemo::Line> lineBefore(int offset) const
    {
        for (int at = std::min(offset, characterCount()) - 1; at >= 0; --at)
            if (const std::optional<TMemo::Line> line = memo()->lineAt(at); line && at < line->end)
                return line;
        return std::nullopt;
    }

    QString lineText(const std::optional<TMemo::Line>& line, int* startOffset, int* endOffset) const
    {
        *startOffset = line ? line->start : -1;
        *endOffset = line ? line->end : -1;
        return line ? text(line->start, line->end) : QString();
    }
};

// The interface of a TMemo, null for anything else.
QAccessibleInterface* memoAccessibleFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(TMemo::staticMetaObject.className()) || !object
        || !object->isWidgetType())
        return nullptr;
    return new MemoAccessible(static_cast<TMemo*>(object));
}

} // namespace

void describeMemos()
{
    // Qt's factories are asked by class name, the newest first, so this one
    // answers for every memo before Qt's own answers for a plain text box.
    static const bool installed = [] {
        QAccessible::installFactory(memoAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quenlo::window
