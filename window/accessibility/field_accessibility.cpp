// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/accessibility/field_accessibility.h"

#include "window/accessibility/grid_list.h"
#include "window/board/board_widgets.h"
#include "window/texts/texts.h"
#include "window/widgets/tshape.h"
#include "window/widgets/tstatictext.h"

#include <QAccessible>
#include <QApplication>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace quenlo::window {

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
            return texts::sumName(column_ + 1, text_->text());
        return texts::fieldName(content(), row_ + 1, column_ + 1);
    }

    // Tells the screen reader the name has changed, as Qt widgets do for theirs,
    // once the change is complete (see NameNotices). Without a reader nothing is
    // sent: Qt would still build the text's interface for each of the seventy
    // texts that New repaints.
    void announce();

    // Sends the name change now.
    void sendNameChanged() const
    {
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent event(text_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

    // What a reader's review of a row says of the field, in one word: the review
    // steps word by word, and a field is one step. It tells an empty field, a
    // given digit and a written one apart, in the words of its name run
    // together ("given7"); the name says the rest.
    QString word() const
    {
        const QString digit = text_->text();
        QString word = digit.isEmpty()                         ? texts::emptyContent()
                       : state() == puzzle::FieldState::Given ? texts::givenContent(digit)
                                                             : digit;
        word.removeIf([](QChar c) { return c.isSpace(); });
        return word;
    }

private:
    puzzle::FieldState state() const
    {
        return fieldOf(square_ ? square_->brushColor() : QColor(), text_->text()).state;
    }

    QString content() const
    {
        const QString digit = text_->text();
        QString shown = digit.isEmpty() ? texts::emptyContent() : digit;
        using puzzle::FieldState;
        const FieldState state = this->state();
        if (state == FieldState::Given)
            return texts::givenContent(digit);
        if (state == FieldState::Selected)
            return texts::selectedContent(shown);
        return shown;
    }

    TStaticText* text_;
    QPointer<const TShape> square_; // the square may go first when the window closes
    bool field_;
    int row_;
    int column_;
};

// The name changes not yet sent. A field is painted by setting its digit and
// then the fill of its square, and each says that the name changed; a reader
// is told of each field once, with its final name, when the painting is done:
// before the move is presented, or once control is back in the event loop.
// Orca 48 handles a focus event before a name change it received earlier, and
// drops a second name change that comes within a tenth of a second of the
// first; of two changes it would thus keep the one with the half-painted name
// ("1, selected, ..." for a digit written into the selected field), find it
// different from the name it took when the field gained its focus, and present
// the field a second time.
class NameNotices : public QObject {
    Q_OBJECT
public:
    // The application's one, made with the first name change.
    static NameNotices* instance()
    {
        static QPointer<NameNotices> notices;
        if (!notices)
            notices = new NameNotices(qApp);
        return notices;
    }

    void add(TextDescription* description)
    {
        if (std::ranges::any_of(pending_, [&](const QPointer<TextDescription>& each) {
                return each == description;
            }))
            return;
        pending_.emplace_back(description);
        if (!timer_.isActive())
            timer_.start();
    }

    // Sends every pending name change, in the order the names changed.
    void send()
    {
        timer_.stop();
        const std::vector<QPointer<TextDescription>> due = std::exchange(pending_, {});
        for (const QPointer<TextDescription>& description : due)
            if (description)
                description->sendNameChanged();
    }

private:
    explicit NameNotices(QObject* application) : QObject(application)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(0); // as soon as the event loop runs again
        connect(&timer_, &QTimer::timeout, this, &NameNotices::send);
    }

    QTimer timer_;
    std::vector<QPointer<TextDescription>> pending_;
};

void TextDescription::announce()
{
    if (QAccessible::isActive())
        NameNotices::instance()->add(this);
}

TextDescription* descriptionOf(const QObject* text)
{
    return text->findChild<TextDescription*>(QString(), Qt::FindDirectChildrenOnly);
}

// Every TStaticText: a field, a sum or a plain caption. The description is looked
// up on each question, so an interface made before it was attached still answers.
// A field has a text besides its name, its review word, for a reader's review
// reads an object's text where it has one, word by word, and its name only
// where it has none: the name stays whole for what the reader presents (a move,
// the object under review), and the review steps one field a step.
class StaticTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StaticTextAccessible(TStaticText* text)
        : QAccessibleWidget(text, QAccessible::StaticText)
    {
    }

    // A field is a button of the grid's list, as a click on it is its one use:
    // a reader presents a button by its name (an item or a label it would
    // present by its text, the review word alone), and its review reads the
    // button's text.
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

    // A hidden field offers nothing and does nothing, as it takes no click.
    QStringList actionNames() const override
    {
        if (isField())
            return widget()->isVisible() ? QStringList{pressAction()} : QStringList{};
        return QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (!isField()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // A click, so the same handler decides, given fields included.
        if (actionName == pressAction() && widget()->isVisible())
            staticText()->click();
    }

    // A field is an item of the grid's list.
    QAccessibleInterface* parent() const override
    {
        QAccessibleInterface* list = gridListOf(widget());
        return list ? list : QAccessibleWidget::parent();
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && isField())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The review word, read only, with neither caret nor selection; each of its
    // characters covers the whole field, where the reader finds the word.
    QString text(int startOffset, int endOffset) const override
    {
        return reviewWord().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(reviewWord().size()); }
    QRect characterRect(int offset) const override
    {
        return offset >= 0 && offset < characterCount() ? rect() : QRect();
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return rect().contains(point) && characterCount() > 0 ? 0 : -1;
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset >= 0 && offset < characterCount() ? 0 : -1;
        *endOffset = *startOffset < 0 ? -1 : characterCount();
        return {};
    }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

private:
    QString reviewWord() const
    {
        const TextDescription* description = descriptionOf(widget());
        return description && description->isField() ? description->word() : QString();
    }

    TStaticText* staticText() const { return static_cast<TStaticText*>(widget()); }
    bool isField() const
    {
        const TextDescription* description = descriptionOf(widget());
        return description && description->isField();
    }
};

// Qt 6.8 brings announcements, a reader's means to speak a message that no
// control shows; Qt 6.4 has none, and a hidden filler speaks it by taking the
// reader's focus.
#define QUENLO_HAS_ANNOUNCEMENTS (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

#if !QUENLO_HAS_ANNOUNCEMENTS
// A window's voice for a message about the whole board, read when it gains
// the screen reader's focus. It is a child of the window, as a reader takes an
// object outside the window's tree for a dead one, but it is never shown, so
// no review of the window meets it.
class Herald : public QWidget {
    Q_OBJECT
public:
    explicit Herald(QWidget* window) : QWidget(window)
    {
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QString message;
};

class HeraldAccessible : public QAccessibleWidget {
public:
    explicit HeraldAccessible(Herald* herald) : QAccessibleWidget(herald, QAccessible::Client) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<const Herald*>(widget())->message : QString();
    }
};
#endif

// Tells the screen reader what a move changed: a field by handing it the
// reader's focus, not the keyboard's; a message about the whole board by an
// announcement. A reader presents an object when it gains that focus, but not
// one that has it already, so the presenter remembers what it gave the focus
// to last, until the keyboard focus moves (Qt then hands the reader's focus on
// itself).
class Presenter : public QObject {
    Q_OBJECT
public:
    explicit Presenter(QWidget* window)
        : QObject(window), window_(window)
#if !QUENLO_HAS_ANNOUNCEMENTS
          , heralds_{new Herald(window), new Herald(window)}
#endif
    {
        connect(qApp, &QApplication::focusChanged, this, [this] { last_ = nullptr; });
    }

    static Presenter* of(QWidget* window)
    {
        auto* presenter = window->findChild<Presenter*>(QString(), Qt::FindDirectChildrenOnly);
        return presenter ? presenter : new Presenter(window);
    }

    void presentField(TStaticText* text)
    {
        // The reader learns the names first, as it did when the field was painted.
        NameNotices::instance()->send();
        if (last_ != text) {
            focus(text);
            return;
        }
        // The field has the reader's focus already. From Qt 6.8 the name change
        // carries the new name, which a reader speaks for the object with its
        // focus; Qt 6.4's carries none, so the name is spoken as a message.
        if constexpr (!QUENLO_HAS_ANNOUNCEMENTS) {
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(text);
            speak(field ? field->text(QAccessible::Name) : QString());
        }
    }

    void speak(const QString& message)
    {
        NameNotices::instance()->send();
#if QUENLO_HAS_ANNOUNCEMENTS
        // Polite: it follows what the reader is saying, as the answer to the
        // player's own move, which nothing else interrupts.
        QAccessibleAnnouncementEvent event(window_, message);
        event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&event);
#else
        // Two heralds take turns, so that the one to speak never has the focus already.
        Herald* herald = heralds_[0] == last_ ? heralds_[1] : heralds_[0];
        herald->message = message;
        focus(herald);
#endif
    }

private:
    void focus(QObject* object)
    {
        QAccessibleEvent event(object, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        last_ = object;
    }

    [[maybe_unused]] QWidget* window_; // the announcer, where Qt has announcements
#if !QUENLO_HAS_ANNOUNCEMENTS
    std::array<Herald*, 2> heralds_;
#endif
    QPointer<QObject> last_;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TStaticText::staticMetaObject.className())) {
        auto* text = qobject_cast<TStaticText*>(object);
        return text ? new StaticTextAccessible(text) : nullptr;
    }
    if (QAccessibleInterface* grid = gridListFactory(className, object))
        return grid;
#if !QUENLO_HAS_ANNOUNCEMENTS
    if (className == QLatin1String(Herald::staticMetaObject.className())) {
        auto* herald = qobject_cast<Herald*>(object);
        return herald ? new HeraldAccessible(herald) : nullptr;
    }
#endif
    return nullptr;
}

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void describeField(TStaticText* text, TShape* square, int row, int column)
{
    installFactoryOnce();
    addToGridList(text, square, row, column);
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

void presentField(TStaticText* text)
{
    if (!QAccessible::isActive())
        return;
    installFactoryOnce();
    Presenter::of(text->window())->presentField(text);
}

void presentMessage(QWidget* window, const QString& message)
{
    if (!QAccessible::isActive())
        return;
    installFactoryOnce();
    Presenter::of(window)->speak(message);
}

} // namespace quenlo::window

#include "field_accessibility.moc"
