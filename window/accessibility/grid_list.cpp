// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/accessibility/grid_list.h"

#include "puzzle/grid.h"
#include "window/widgets/tshape.h"
#include "window/widgets/tstatictext.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace quenlo::window {

namespace {

// The fields of one window's grid, row after row, as the list a screen reader
// is given them in. It is a plain object beside the controls, not a widget, so
// the window keeps its controls directly on the client area. It watches the
// client area's children and the grid's squares and texts being hidden and
// shown, so that what a reader is given is built again only after a change
// (a reader's walk of the tree asks for every child of every object), and it
// tells the reader of each object of the grid that comes or goes.
class FieldList : public QObject {
    Q_OBJECT
public:
    explicit FieldList(GridClientArea* client) : QObject(client) { client->installEventFilter(this); }

    static FieldList* of(const QObject* client)
    {
        return client ? client->findChild<FieldList*>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }
    static FieldList* made(GridClientArea* client)
    {
        FieldList* list = of(client);
        return list ? list : new FieldList(client);
    }

    void add(TStaticText* text, TShape* square, int row, int column)
    {
        const auto at = static_cast<std::size_t>(row * puzzle::kColumns + column);
        if (at >= fields_.size())
            fields_.resize(at + 1);
        fields_[at] = text;
        grid_.push_back(square);
        grid_.push_back(text);
        text->installEventFilter(this);
        square->installEventFilter(this);
        connect(text, &QObject::destroyed, this, &FieldList::changed);
        changed();
    }

    // The fields of the rows in use, row after row.
    const std::vector<TStaticText*>& shown() const
    {
        if (shownAt_ != revision_) {
            shown_.clear();
            for (const QPointer<TStaticText>& field : fields_)
                if (field && !field->isHidden())
                    shown_.push_back(field.data());
            shownAt_ = revision_;
        }
        return shown_;
    }
    int count() const { return static_cast<int>(shown().size()); }
    TStaticText* at(int index) const
    {
        return index >= 0 && index < count() ? shown()[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOf(const QObject* text) const
    {
        const auto found = std::ranges::find(shown(), text);
        return found == shown().end() ? -1 : static_cast<int>(found - shown().begin());
    }
    // Whether the object is one of the grid's fields, in use or not.
    bool holds(const QObject* text) const { return std::ranges::find(fields_, text) != fields_.end(); }
    // Whether the object is a field or square of a hidden row.
    bool hides(const QObject* object) const
    {
        return object && object->isWidgetType() && std::ranges::find(grid_, object) != grid_.end()
            && static_cast<const QWidget*>(object)->isHidden();
    }
    QWidget* client() const { return static_cast<QWidget*>(parent()); }
    // Counts the changes of what the client area gives a reader.
    int revision() const { return revision_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            if (watched == parent())
                changed();
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched != parent()) {
                changed();
                tellReader(watched, event->type() == QEvent::ShowToParent ? QAccessible::ObjectCreated
                                                                          : QAccessible::ObjectDestroyed);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void changed() { ++revision_; }

    // A reader keeps its own copy of the tree, which it mends on these events.
    static void tellReader(QObject* object, QAccessible::Event kind)
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(object, kind);
        QAccessible::updateAccessibility(&event);
    }

    std::vector<QPointer<TStaticText>> fields_;
    std::vector<const QObject*> grid_; // every square and text of the grid, compared only
    int revision_ = 0;
    mutable std::vector<TStaticText*> shown_;
    mutable int shownAt_ = -1;
};

// The list that holds the field, or null for anything that is no field.
FieldList* listOf(const QObject* field)
{
    FieldList* list = field ? FieldList::of(field->parent()) : nullptr;
    return list && list->holds(field) ? list : nullptr;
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
        for (const TStaticText* field : list()->shown())
            if (field->isVisible())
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
        for (TStaticText* field : list()->shown())
            if (field->isVisible()
                && QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(x, y))
                return interfaceOf(field);
        return nullptr;
    }

private:
    FieldList* list() const { return static_cast<FieldList*>(object()); }
};

// The client area as Qt presents a plain widget, but with the grid's list
// where the first field stood and no field beside it, and nothing of a hidden
// row. Its children are gathered again only after the list saw a change.
class ClientAccessible : public QAccessibleWidget {
public:
    explicit ClientAccessible(GridClientArea* client) : QAccessibleWidget(client) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*>& all = children();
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
    const QList<QAccessibleInterface*>& children() const
    {
        FieldList* list = FieldList::of(widget());
        const int revision = list ? list->revision() : -1;
        if (revision == builtAt_ && revision >= 0)
            return children_;
        children_.clear();
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* each = QAccessibleWidget::child(i);
            QObject* object = each ? each->object() : nullptr;
            if (!list || !object || !(list->holds(object) || list->hides(object)))
                children_ << each;
            else if (list->indexOf(object) == 0)
                children_ << interfaceOf(list);
        }
        builtAt_ = revision;
        return children_;
    }

    mutable QList<QAccessibleInterface*> children_;
    mutable int builtAt_ = -1;
};

} // namespace

void addToGridList(TStaticText* field, TShape* square, int row, int column)
{
    auto* client = qobject_cast<GridClientArea*>(field->parentWidget());
    Q_ASSERT(client && square->parentWidget() == client);
    FieldList::made(client)->add(field, square, row, column);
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
    if (className == QLatin1String(GridClientArea::staticMetaObject.className())) {
        auto* client = qobject_cast<GridClientArea*>(object);
        return client ? new ClientAccessible(client) : nullptr;
    }
    return nullptr;
}

} // namespace quenlo::window

#include "grid_list.moc"
