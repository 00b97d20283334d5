// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/field_accessibility.h"

#include "window/field_colours.h"
#include "window/tshape.h"
#include "window/tstatictext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

// Kept as a child of the text it describes, so it lives and dies with it.
class TextDescription : public QObject {
    Q_OBJECT
public:
    // A field's row and column, or a sum's column with a square of null.
    TextDescription(TStaticText* text, const TShape* square, int row, int column)
        : QObject(text), text_(text), square_(square), field_(square != nullptr), row_(row),
          column_(column)
    {
    }

    bool isField() const { return field_; }

    QString name() const
    {
        if (!isField())
            return QStringLiteral("Column %1 sum: %2").arg(column_ + 1).arg(text_->text());
        return QStringLiteral("Row %1, column %2: %3").arg(row_ + 1).arg(column_ + 1).arg(content());
    }

    // Tells the screen reader the name has changed; Qt widgets do the same for theirs.
    // Without a reader nothing is sent: Qt would still build the text's interface
    // for each event, which made New half as slow again.
    void announce() const
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(text_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

private:
    QString content() const
    {
        const QString digit = text_->text();
        QString shown = digit.isEmpty() ? QStringLiteral("empty") : digit;
        using quenlo::rules::FieldFill;
        const FieldFill fill = fieldOf(square_ ? square_->brushColor() : QColor(), digit).fill;
        if (fill == FieldFill::Yellow)
            return QStringLiteral("given ") + digit;
        if (fill == FieldFill::Red)
            return shown + QStringLiteral(", selected");
        return shown;
    }

    TStaticText* text_;
    QPointer<const TShape> square_; // the square may go first when the window closes
    bool field_;
    int row_;
    int column_;
};

TextDescription* descriptionOf(const QObject* text)
{
    return text->findChild<TextDescription*>(QString(), Qt::FindDirectChildrenOnly);
}

// Every TStaticText: a field, a sum or a plain caption. The description is looked
// up on each question, so an interface made before it was attached still answers.
class StaticTextAccessible : public QAccessibleWidget {
public:
    explicit StaticTextAccessible(TStaticText* text)
        : QAccessibleWidget(text, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        return isField() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const TextDescription* description = descriptionOf(widget());
        return description ? description->name() : staticText()->text();
    }

    QStringList actionNames() const override
    {
        return isField() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        // The same signal as a click, so the same handler decides, given fields included.
        if (isField() && actionName == pressAction())
            emit staticText()->clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    TStaticText* staticText() const { return static_cast<TStaticText*>(widget()); }
    bool isField() const
    {
        const TextDescription* description = descriptionOf(widget());
        return description && description->isField();
    }
};

QAccessibleInterface* staticTextFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String(TStaticText::staticMetaObject.className()))
        return nullptr;
    auto* text = qobject_cast<TStaticText*>(object);
    return text ? new StaticTextAccessible(text) : nullptr;
}

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(&staticTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void describeField(TStaticText* text, const TShape* square, int row, int column)
{
    installFactoryOnce();
    auto* description = new TextDescription(text, square, row, column);
    QObject::connect(text, &TStaticText::textChanged, description, &TextDescription::announce);
    QObject::connect(square, &TShape::brushColorChanged, description, &TextDescription::announce);
}

void describeSum(TStaticText* text, int column)
{
    installFactoryOnce();
    auto* description = new TextDescription(text, nullptr, -1, column);
    QObject::connect(text, &TStaticText::textChanged, description, &TextDescription::announce);
}

#include "field_accessibility.moc"
