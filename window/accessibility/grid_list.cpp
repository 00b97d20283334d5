// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/accessibility/grid_list.h"

#include "puzzle/grid.h"
#include "window/widgets/tstatictext.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace quenlo::window {

namespace {

// The fields of one window's grid, row after row, as the list a screen reader
// is given them in. It is a plain object beside the controls, not a widget, so
// the window keeps its controls directly on the client area.
class FieldList : public QObject {
    Q_OBJECT
public:
    explicit FieldList(QWidget* client) : QObject(client) {}

    static FieldList* of(const QObject* client)
    {
        return client ? client->findChild<FieldList*>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }
    static FieldList* made(QWidget* client)
    {
        FieldList* list = of(client);
        return list ? list : new FieldList(client);
    }

    void add(TStaticText* text, int row, int column)
    {
        const auto at = static_cast<std::size_t>(row * puzzle::kColumns + column);
        if (at >= fields_.size())
            fields_.resize(at + 1);
        fields_[at] = text;
    }
    int count() const { return static_cast<int>(fields_.size()); }
    TStaticText* at(int index) const
    {
        return index >= 0 && index < count() ? fields_[static_cast<std::size_t>(index)].data()
                                              : nullptr;
    }
    int indexOf(const QObject* text) const
    {
        const auto found = std::ranges::find(fields_, text);
        return found == fields_.end() ? -1 : static_cast<int>(found - fields_.begin());
    }
    QWidget* client() const { return static_cast<QWidget*>(parent()); }

private:
    std::vector<QPointer<TStaticText>> fields_;
};

// The list that holds the field, or null for anything that is no field.
FieldList* listOf(const QObject* field)
{
    FieldList* list = field ? FieldList::of(field->parent()) : nullptr;
    return list && list->indexOf(field) >= 0 ? list : nullptr;
}

QAccessibleInterface* interfaceOf(QObject* object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The grid as a list whose items are its fields: the reader learns that the
// fields belong together, and steps through them one field a step. (A table
// would tell each cell's row and column, but a reader's flat review reads a
// cell's name word by word; the names say where each field is.)
class FieldListAccessible : public QAccessibleObject {
public:
    explicit FieldListAccessible(FieldList* list) : QAccessibleObject(list) {}

    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !list()->client()->isVisible();
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
    QWindow* window() const override
    {
        return list()->client()->window()->windowHandle();
    }
    // Where the fields in view are.
    QRect rect() const override
    {
        QRect box;
        for (int i = 0; i < childCount(); ++i)
            if (const TStaticText* field = list()->at(i); field && field->isVisible())
                box |= QRect(field->mapToGlobal(QPoint(0, 0)), field->size());
        return box;
    }

    QAccessibleInterface* parent() const override { return interfaceOf(list()->client()); }
    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override { return interfaceOf(list()->at(index)); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? list()->indexOf(child->object()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (const TStaticText* field = list()->at(i); field && field->isVisible()
                && QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    FieldList* list() const { return static_cast<FieldList*>(object()); }
};

// A plain widget, as Qt presents it, but for a client area that holds the
// grid: there its fields give way to their list, where the first field stood.
class ClientAccessible : public QAccessibleWidget {
public:
    explicit ClientAccessible(QWidget* client) : QAccessibleWidget(client) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(children().indexOf(child));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
        FieldList* list = found && found->object() ? listOf(found->object()) : nullptr;
        return list ? interfaceOf(list) : found;
    }

private:
    QList<QAccessibleInterface*> children() const
    {
        QList<QAccessibleInterface*> all;
        FieldList* list = FieldList::of(widget());
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* each = QAccessibleWidget::child(i);
            if (!list || !each || list->indexOf(each->object()) < 0)
                all << each;
            else if (list->indexOf(each->object()) == 0)
                all << interfaceOf(list);
        }
        return all;
    }
};

} // namespace

void addToGridList(TStaticText* field, int row, int column)
{
    FieldList::made(field->parentWidget())->add(field, row, column);
}

QAccessibleInterface* gridListOf(QObject* field)
{
    FieldList* list = listOf(field);
    return list ? interfaceOf(list) : nullptr;
}

QAccessibleInterface* gridListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(FieldList::staticMetaObject.className())) {
        auto* list = qobject_cast<FieldList*>(object);
        return list ? new FieldListAccessible(list) : nullptr;
    }
    // A plain widget of its own class, not one of a class derived from it.
    if (object && object->metaObject() == &QWidget::staticMetaObject)
        return new ClientAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace quenlo::window

#include "grid_list.moc"
