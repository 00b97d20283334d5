// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What a screen reader finds in the window: the fields and sums by name, the
// press action of a field, and the change events that keep a reader up to date.
#include "shared/play_scripts.h"
#include "shared/quenlo_test_access.h"
#include "window/accessibility/grid_list.h"
#include "window/accessibility/memo_accessibility.h"
#include "window/board/field_colours.h"
#include "window/mainwindow/control_lookup.h"
#include "window/widgets/tmemo.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <typeinfo>

// The offscreen platform keeps accessibility off, and Qt sends no change events
// while it is off; the test switches it on as a screen reader would.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace quenlo::window;
using quenlo::puzzle::kColumns;
using quenlo::puzzle::kMaxRows;

namespace {

struct Field {
    int row = -1;
    int column = -1;
    bool operator==(const Field&) const = default;
};

// A shown window, read and driven only through its controls and their
// accessible interfaces, as a screen reader would.
class Game {
public:
    explicit Game(std::uint64_t seed = 7) : w(seed)
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(&*w))
            qFatal("window not exposed");
    }

    TStaticText* text(Field f) const
    {
        return requireChild<TStaticText>(&*w, fieldControlName("laGrid", f.row, f.column));
    }
    TShape* square(Field f) const
    {
        return requireChild<TShape>(&*w, fieldControlName("shGrid", f.row, f.column));
    }
    TStaticText* sum(int column) const
    {
        return requireChild<TStaticText>(&*w, QStringLiteral("laSum%1").arg(column));
    }
    static QAccessibleInterface* of(QObject* object)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        if (!iface)
            qFatal("no accessible interface");
        return iface;
    }
    QAccessibleInterface* field(Field f) const { return of(text(f)); }
    QString name(Field f) const { return field(f)->text(QAccessible::Name); }
    bool showing(Field f) const { return !field(f)->state().invisible; }

    void press(Field f) const
    {
        field(f)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    void click(Field f) const { QTest::mouseClick(text(f), Qt::LeftButton); }
    void button(const QString& name) const { requireChild<QPushButton>(&*w, name)->click(); }
    void newPuzzle(int rows) const
    {
        requireChild<QAction>(&*w, QStringLiteral("mOptionsSize%1").arg(rows))->trigger();
        w->mPuzzleNew->trigger();
    }

    // The first field of the row with the given fill, skipping `other`.
    Field first(int row, const QColor& fill, Field other = {}) const
    {
        for (int c = 0; c < kColumns; ++c)
            if (square({row, c})->brushColor() == fill && Field{row, c} != other)
                return {row, c};
        return {};
    }

    // Everything the grid shows, to compare two windows or two moments.
    QStringList picture() const
    {
        QStringList fields;
        for (int r = 0; r < kMaxRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                fields << square({r, c})->brushColor().name() + text({r, c})->text();
        return fields;
    }

    TestWindow w;
};

// The row the scripts play in: the last of the five-row puzzle at start, the one
// a smaller New hides.
constexpr int kLastRow = 4;

// Plays steps of the shared scripts (play_scripts.h) with `target` as A: A, B
// and G through the press action, B the row's first other empty field and G
// its first given; "a" is a mouse click on A.
void play(const Game& game, const QString& steps, Field target)
{
    const Field given = game.first(kLastRow, kYellow, target);
    const Field other = game.first(kLastRow, kWhite, target);
    static const QHash<char, QString> kButtons{
        {'C', "btClear"}, {'X', "btClearAll"}, {'D', "btDone"}, {'S', "btShow"}};
    scripts::play(steps, {
        [&](char field, bool byMouse) {
            if (byMouse)
                game.click(target);
            else
                game.press(field == 'A' ? target : field == 'B' ? other : given);
        },
        [&](int digit) { game.button(QStringLiteral("bt%1").arg(digit)); },
        [&](char button) { game.button(kButtons[button]); },
        [&](int rows) { game.newPuzzle(rows); },
    });
}

// The name a field must have, as a pattern: what it shows first, CONTENT, which
// may use D for the digit the field shows; where it is after.
QRegularExpression expectedName(Field f, const QString& content, const QString& digit)
{
    QString pattern = QString(content).replace('D', QRegularExpression::escape(digit));
    pattern += QRegularExpression::escape(
        QStringLiteral(", row %1, column %2").arg(f.row + 1).arg(f.column + 1));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// What the update handler saw: each NameChanged with the name at that moment.
struct NameEvent {
    QObject* object;
    QString name;
};
QList<NameEvent> nameEvents;
void recordNameChange(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged)
        nameEvents.append({event->object(), event->accessibleInterface()->text(QAccessible::Name)});
}

// Qt 6.8 brings announcements; below it a message is spoken by a hidden filler
// that is handed the reader's focus.
constexpr bool kAnnouncements = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// What a screen reader is told to present: an object it is handed its focus
// on, with the name it then reads, or a message announced from an object.
struct Presentation {
    QObject* object;
    QString spoken;
    bool announced = false;
};
QList<Presentation> presentations;
void recordPresentation(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus)
        presentations.append({event->object(), event->accessibleInterface()->text(QAccessible::Name)});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        // A move's result follows what the reader is saying, never cuts it off.
        if (announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite)
            presentations.append({event->object(), announcement->message(), true});
        else
            presentations.append({event->object(), QStringLiteral("(assertive) ") + announcement->message(), true});
    }
#endif
}

// Runs the script with a screen reader's updates switched on, handing each to `handler`.
void playListened(const Game& game, const QString& script, Field target,
                  QAccessible::UpdateHandler handler)
{
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        qFatal("no platform accessibility");
    platform->setActive(true);
    QAccessible::installUpdateHandler(handler);
    play(game, script, target);
    QAccessible::installUpdateHandler(nullptr);
    platform->setActive(false);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void fieldNamesFollowPlay_data();
    void fieldNamesFollowPlay();
    void newPuzzleNamesEveryFieldAndSum_data();
    void newPuzzleNamesEveryFieldAndSum();
    void pressActsAsAClick_data();
    void pressActsAsAClick();
    void pressOnAGivenChangesNothing();
    void nameChangesAreAnnounced_data();
    void nameChangesAreAnnounced();
    void hiddenFieldRefusesEveryAction();
    void movesArePresented_data();
    void movesArePresented();
    void otherControlsKeepTheirNames();
    void gridIsAListOfItsFields_data();
    void gridIsAListOfItsFields();
    void readerIsToldOfRowsThatComeAndGo();
    void onlyTheGridsClientAreaIsTheGames();
    void memoLinesOfALargeText();
};

void AccessibilityTest::fieldNamesFollowPlay_data()
{
    scripts::addScripts(scripts::kNames);
}

// The shared scripts through the accessible interfaces: A and B the first two
// empty fields of the last row, G its first given; the names of all three
// after each script.
void AccessibilityTest::fieldNamesFollowPlay()
{
    QFETCH(scripts::Script, script);

    const Game game;
    const Field a = game.first(kLastRow, kWhite);
    const Field b = game.first(kLastRow, kWhite, a);
    const Field g = game.first(kLastRow, kYellow);
    QVERIFY(a.row >= 0 && b.row >= 0 && g.row >= 0);
    const QString givenDigit = game.text(g)->text();

    play(game, QString::fromLatin1(script.steps), a);

    auto expect = [&](Field f, const scripts::Shown& shown) {
        using scripts::Fill;
        QCOMPARE(game.showing(f), shown.fill != Fill::Hidden);
        if (shown.fill == Fill::Hidden)
            return;
        const QString text = QString::fromLatin1(shown.text);
        const QString digit = text == "=" ? QString::number(QuenloTestAccess::grid(*game.w)[f.row][f.column])
                              : text == "g" ? givenDigit
                                            : text;
        const QString shownText = digit.isEmpty() ? QStringLiteral("empty") : digit;
        const QString content = shown.fill == Fill::Yellow ? QStringLiteral("given ") + digit
                                : shown.fill == Fill::Red  ? shownText + QStringLiteral(", selected")
                                : shown.fill == Fill::Fresh ? QStringLiteral("(given D|empty)")
                                                            : shownText;
        const QString name = game.name(f);
        const QRegularExpression expected = expectedName(f, content, game.text(f)->text());
        QVERIFY2(expected.match(name).hasMatch(),
                 qPrintable(QStringLiteral("\"%1\" does not match %2").arg(name, expected.pattern())));

        // What a reader's review says on the field: one word, which tells an
        // empty field, a given digit and a written one apart.
        const QString word = shown.fill == Fill::Yellow  ? QStringLiteral("given") + digit
                             : shown.fill == Fill::Fresh ? QStringLiteral("(givenD|empty)")
                                                         : shownText;
        QAccessibleTextInterface* review = game.field(f)->textInterface();
        QVERIFY(review);
        const QString read = review->text(0, review->characterCount());
        const QRegularExpression expectedWord(QRegularExpression::anchoredPattern(
            QString(word).replace('D', QRegularExpression::escape(game.text(f)->text()))));
        QVERIFY2(expectedWord.match(read).hasMatch(),
                 qPrintable(QStringLiteral("\"%1\" does not match %2").arg(read, expectedWord.pattern())));
        QCOMPARE(review->characterRect(0), game.field(f)->rect());
        QCOMPARE(review->offsetAtPoint(game.field(f)->rect().center()), 0);
    };
    expect(a, script.a);
    expect(b, script.b);
    expect(g, script.g);
}

void AccessibilityTest::newPuzzleNamesEveryFieldAndSum_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rows");
    QTest::newRow("at start") << "" << 5;
    QTest::newRow("4 rows") << "N4" << 4;
    QTest::newRow("6 rows") << "N6" << 6;
    QTest::newRow("4 rows after 6") << "N6 N4" << 4;
}

void AccessibilityTest::newPuzzleNamesEveryFieldAndSum()
{
    QFETCH(QString, script);
    QFETCH(int, rows);

    const Game game;
    play(game, script, {});

    // Every field of the puzzle says where it is and what it shows; none takes the focus.
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Field f{r, c};
            QCOMPARE(game.showing(f), r < rows);
            if (r >= rows)
                continue;
            const bool given = game.square(f)->brushColor() == kYellow;
            const QString digit = game.text(f)->text();
            QVERIFY(expectedName(f, given ? "given D" : "empty", digit).match(game.name(f)).hasMatch());
            QVERIFY(!game.field(f)->state().focusable);
            QCOMPARE(game.text(f)->focusPolicy(), Qt::NoFocus);
        }
    }

    // Each sum names its column and a number; once Show has filled the grid, the
    // field names of the column add up to it.
    QList<int> sums;
    static const QRegularExpression sumName(QStringLiteral("^Column (\\d+) sum: (\\d+)$"));
    for (int c = 0; c < kColumns; ++c) {
        const QRegularExpressionMatch match = sumName.match(Game::of(game.sum(c))->text(QAccessible::Name));
        QVERIFY2(match.hasMatch(), qPrintable(Game::of(game.sum(c))->text(QAccessible::Name)));
        QCOMPARE(match.captured(1).toInt(), c + 1);
        sums << match.captured(2).toInt();
    }
    play(game, "D S", {});
    static const QRegularExpression shownDigit(QStringLiteral("^(?:given )?(\\d), row"));
    for (int c = 0; c < kColumns; ++c) {
        int total = 0;
        for (int r = 0; r < rows; ++r) {
            const QRegularExpressionMatch digit = shownDigit.match(game.name({r, c}));
            QVERIFY2(digit.hasMatch(), qPrintable(game.name({r, c})));
            total += digit.captured(1).toInt();
        }
        QCOMPARE(total, sums[c]);
    }
}

void AccessibilityTest::pressActsAsAClick_data()
{
    QTest::addColumn<bool>("onGiven");
    QTest::newRow("empty field") << false;
    QTest::newRow("given field") << true;
}

// The press action raises the field's own click signal, so whatever a click does
// (select, deselect, refuse a given) the press does on an identical window too.
void AccessibilityTest::pressActsAsAClick()
{
    QFETCH(bool, onGiven);
    const Game pressed;
    const Game clicked; // same seed, same puzzle
    QCOMPARE(pressed.picture(), clicked.picture());
    const Field target = pressed.first(kLastRow, onGiven ? kYellow : kWhite);
    QVERIFY(target.row >= 0);

    QCOMPARE(pressed.field(target)->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    const QSignalSpy clicks(pressed.text(target), &TStaticText::clicked);
    for (int i = 0; i < 3; ++i) {
        pressed.press(target);
        clicked.click(target);
        QCOMPARE(clicks.count(), i + 1);
        QCOMPARE(pressed.picture(), clicked.picture());
        QCOMPARE(pressed.square(target)->brushColor(),
                 onGiven ? kYellow : (i % 2 == 0 ? kRed : kWhite));
    }
}

void AccessibilityTest::pressOnAGivenChangesNothing()
{
    const Game game;
    const Field given = game.first(kLastRow, kYellow);
    const Field free = game.first(kLastRow, kWhite);
    game.press(free);
    const QStringList before = game.picture();
    const QString givenName = game.name(given);

    game.press(given);
    QCOMPARE(game.picture(), before);
    QCOMPARE(game.name(given), givenName);
    game.button(QStringLiteral("bt8")); // the selection stayed on the empty field
    QCOMPARE(game.text(free)->text(), QStringLiteral("8"));
    QCOMPARE(game.square(free)->brushColor(), kLime);
}

void AccessibilityTest::nameChangesAreAnnounced_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("content");
    QTest::newRow("selected") << "" << "A" << "empty, selected";
    QTest::newRow("digit written") << "A" << "7" << "7";
    QTest::newRow("digit over a digit") << "A 7" << "3" << "3"; // the fill stays lime
    QTest::newRow("cleared") << "A" << "C" << "empty";
}

// A screen reader hears of every change to a name, once a move, with the name
// the field ends with: a name half painted (the new digit on the old fill)
// makes a reader that handles it late present the field again.
void AccessibilityTest::nameChangesAreAnnounced()
{
    QFETCH(QString, setup);
    QFETCH(QString, script);
    QFETCH(QString, content);
    const Game game;
    const Field target = game.first(kLastRow, kWhite);
    play(game, setup, target);

    nameEvents.clear();
    playListened(game, script, target, &recordNameChange);

    QList<QString> targetNames;
    for (const NameEvent& event : std::as_const(nameEvents)) {
        QCOMPARE(event.object, static_cast<QObject*>(game.text(target))); // no other field changed
        targetNames << event.name;
    }
    QCOMPARE(targetNames.size(), 1);
    QVERIFY(expectedName(target, content, {}).match(targetNames.last()).hasMatch());
    QCOMPARE(targetNames.last(), game.name(target));
}

// A field of a hidden row offers no action, and its press does nothing, as it
// takes no click; shown again, it has its press action back.
void AccessibilityTest::hiddenFieldRefusesEveryAction()
{
    const Game game;
    play(game, "N4", {});
    const Field hidden{kLastRow, 0};
    QVERIFY(!game.showing(hidden));
    QVERIFY(game.field(hidden)->actionInterface()->actionNames().isEmpty());
    const QStringList before = game.picture();
    const QSignalSpy clicks(game.text(hidden), &TStaticText::clicked);
    for (const QString& action : {QAccessibleActionInterface::pressAction(),
                                  QAccessibleActionInterface::setFocusAction()})
        game.field(hidden)->actionInterface()->doAction(action);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(game.picture(), before);

    play(game, "N5", {});
    QCOMPARE(game.field(hidden)->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    game.press(hidden);
    QCOMPARE(clicks.count(), 1);
}

void AccessibilityTest::movesArePresented_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("spoken"); // the last presentation: a field's content, or a message
    QTest::addColumn<bool>("ofTheField"); // the field itself gets the focus, else a message
    QTest::addColumn<int>("count");      // how many presentations the script makes
    // Where Qt sends a name change with the new name (Qt 6.8), a reader reads it
    // for the object with its focus, so a field with that focus is not presented
    // again: the count then, and whether the last move is one of those.
    QTest::addColumn<int>("countWithNames");
    QTest::addColumn<bool>("restated");

    QTest::newRow("selected") << "A" << "field:empty, selected" << true << 1 << 1 << false;
    QTest::newRow("clicked") << "a" << "field:empty, selected" << true << 1 << 1 << false;
    QTest::newRow("deselected at once") << "A A" << "field:empty" << false << 2 << 1 << true;
    QTest::newRow("selected a third time") << "A A A" << "field:empty, selected" << true << 3 << 1 << true;
    QTest::newRow("written") << "A 7" << "field:7" << false << 2 << 1 << true;
    QTest::newRow("overwritten") << "A 7 3" << "field:3" << true << 3 << 1 << true;
    QTest::newRow("cleared") << "A 7 C" << "field:empty" << true << 3 << 1 << true;
    QTest::newRow("same digit again says nothing") << "A 7 7" << "field:7" << false << 2 << 1 << true;
    QTest::newRow("selection moved on") << "B A" << "field:empty, selected" << true << 2 << 2 << false;
    QTest::newRow("a given refuses, silently") << "G" << "" << false << 0 << 0 << false;
    QTest::newRow("a digit with nothing selected") << "4" << "" << false << 0 << 0 << false;
    QTest::newRow("clear all") << "A 7 X" << "Every field you wrote is cleared" << false << 3 << 2 << false;
    QTest::newRow("new") << "A N4" << "New puzzle shown, 4 rows" << false << 2 << 2 << false;
    QTest::newRow("show") << "D S" << "The solution is shown" << false << 1 << 1 << false;
    QTest::newRow("clear all twice") << "X X" << "Every field you wrote is cleared" << false << 2 << 2 << false;
}

// Each move that changes the board tells the screen reader what changed: a
// field by handing it the reader's focus, or, where the reader's focus is on it
// already and would not be read again, by a message with the same words; a
// move on the whole board by a message, announced from the window (from Qt 6.8)
// or read by a hidden filler that is handed the reader's focus. The keyboard
// focus stays on its button.
void AccessibilityTest::movesArePresented()
{
    QFETCH(QString, script);
    QFETCH(QString, spoken);
    QFETCH(bool, ofTheField);
    QFETCH(int, count);
    QFETCH(int, countWithNames);
    QFETCH(bool, restated);
    const Game game;
    const Game unheard; // the same puzzle, played with no reader
    const Field target = game.first(kLastRow, kWhite);

    presentations.clear();
    playListened(game, script, target, &recordPresentation);
    play(unheard, script, target);

    QCOMPARE(game.w->focusWidget()->objectName(), unheard.w->focusWidget()->objectName());
    QCOMPARE(game.picture(), unheard.picture());
    constexpr bool namesSent = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
    QCOMPARE(presentations.size(), namesSent ? countWithNames : count);
    if (namesSent && restated)
        count = 0; // the name change tells it, which nameChangesAreAnnounced checks
    for (qsizetype i = 1; i < presentations.size(); ++i)
        QVERIFY2(presentations[i].announced || presentations[i - 1].announced
                     || presentations[i].object != presentations[i - 1].object,
                 "the reader's focus handed twice in a row to one object, which it reads once");
    if (count == 0 || presentations.isEmpty())
        return;
    const Presentation& last = presentations.last();
    if (spoken.startsWith(QLatin1String("field:"))) {
        const QRegularExpression expected = expectedName(target, spoken.mid(6), {});
        QVERIFY2(expected.match(last.spoken).hasMatch(),
                 qPrintable(QStringLiteral("\"%1\" does not match %2").arg(last.spoken, expected.pattern())));
        QCOMPARE(last.spoken, game.name(target));
    } else {
        QCOMPARE(last.spoken, spoken);
    }
    QCOMPARE(last.object == static_cast<QObject*>(game.text(target)), ofTheField);
    if (ofTheField)
        QVERIFY(!last.announced);
    else if (kAnnouncements)
        QVERIFY(last.announced && last.object == static_cast<QObject*>(&*game.w));
    else
        QVERIFY(!last.announced && !qobject_cast<QWidget*>(last.object)->isVisible()); // no review meets it
}

// Memos, buttons and menu items answer as Qt's own widgets do.
void AccessibilityTest::otherControlsKeepTheirNames()
{
    const Game game;
    auto name = [](QObject* object) { return Game::of(object)->text(QAccessible::Name); };
    QCOMPARE(name(game.w->btDone), QStringLiteral("Done"));
    QCOMPARE(name(game.w->btShow), QStringLiteral("Show"));
    QCOMPARE(name(game.w->btClear), QStringLiteral("Clear"));
    QCOMPARE(name(game.w->btClearAll), QStringLiteral("Clear all"));
    QCOMPARE(name(game.w->bt7), QStringLiteral("7"));
    QCOMPARE(name(game.w->StaticText1), QStringLiteral("Logic game: Quenlo."));

    for (auto [memo, start] : {std::pair{game.w->edRules, "Quenlo rules:"},
                               std::pair{game.w->edHelp, "Quenlo application help:"}}) {
        QAccessibleTextInterface* text = Game::of(memo)->textInterface();
        QVERIFY(text);
        QVERIFY(text->text(0, text->characterCount()).startsWith(QLatin1String(start)));
    }

    // The size items with their check marks, before and after choosing 4 x 10.
    auto checks = [&] {
        QAccessibleInterface* menu = Game::of(game.w->mOptionsSize);
        QStringList items;
        for (int i = 0; i < menu->childCount(); ++i) {
            const QAccessible::State state = menu->child(i)->state();
            items << menu->child(i)->text(QAccessible::Name) + (state.checkable ? " [" : " ")
                         + (state.checked ? "x]" : state.checkable ? " ]" : "");
        }
        return items.join(", ");
    };
    QCOMPARE(checks(), QStringLiteral("4 x 10 [ ], 5 x 10 [x], 6 x 10 [ ]"));
    game.w->mOptionsSize4->trigger();
    QCOMPARE(checks(), QStringLiteral("4 x 10 [x], 5 x 10 [ ], 6 x 10 [ ]"));
}

void AccessibilityTest::gridIsAListOfItsFields_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rows");
    QTest::newRow("at start") << "" << 5;
    QTest::newRow("4 rows") << "N4" << 4;
    QTest::newRow("6 rows") << "N6" << 6;
    QTest::newRow("6 rows, then 4") << "N6 N4" << 4;
    QTest::newRow("4 rows, then 6") << "N4 N6" << 6;
    QTest::newRow("4 rows, then 5") << "N4 N5" << 5;
}

// The fields of the rows in use are the items of one list, row after row, which
// stands in the client area in their place: each field's place in the list gives
// its row and column. A hidden row has no object in the tree, neither its fields
// nor its squares, and the tree follows each New.
void AccessibilityTest::gridIsAListOfItsFields()
{
    QFETCH(QString, script);
    QFETCH(int, rows);
    const Game game;
    // Read once before the script, as a reader does, so that what follows reads
    // the tree as it is kept after each change.
    QAccessibleInterface* client0 = Game::of(game.w->centralWidget());
    QCOMPARE(game.field({0, 0})->parent()->childCount(), 5 * kColumns);
    QVERIFY(client0->childCount() > 0);
    play(game, script, {});

    QAccessibleInterface* list = game.field({0, 0})->parent();
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QVERIFY(!list->state().invisible);
    QCOMPARE(list->childCount(), rows * kColumns);
    QRect shown;
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Field f{r, c};
            QAccessibleInterface* item = game.field(f);
            QCOMPARE(item->role(), QAccessible::Button);
            if (r < rows) {
                QCOMPARE(item->parent(), list);
                QCOMPARE(list->indexOfChild(item), r * kColumns + c);
                QCOMPARE(list->child(r * kColumns + c), item);
                const QRect box = item->rect();
                QCOMPARE(list->childAt(box.center().x(), box.center().y()), item);
                shown |= box;
            } else {
                QCOMPARE(list->indexOfChild(item), -1);
            }
        }
    }
    QVERIFY(!list->child(rows * kColumns));
    QCOMPARE(list->rect(), shown);

    // In the client area the list stands once, where the first field stood, and
    // no field beside it; every other control stays where Qt puts it.
    QAccessibleInterface* client = list->parent();
    QVERIFY(client);
    QCOMPARE(client->object(), game.w->centralWidget());
    QCOMPARE(Game::of(game.sum(0))->parent(), client);
    QCOMPARE(Game::of(game.square({0, 0}))->parent(), client);
    int lists = 0;
    QList<QObject*> children;
    for (int i = 0; i < client->childCount(); ++i) {
        QAccessibleInterface* child = client->child(i);
        QVERIFY(child);
        QCOMPARE(client->indexOfChild(child), i);
        QCOMPARE(child->parent(), client);
        QVERIFY(!gridListOf(child->object()));
        lists += child == list;
        children << child->object();
    }
    QCOMPARE(lists, 1);
    constexpr int kFields = kMaxRows * kColumns;
    const int hiddenSquares = (kMaxRows - rows) * kColumns;
    QCOMPARE(children.size(), game.w->centralWidget()->findChildren<QWidget*>(
                                  QString(), Qt::FindDirectChildrenOnly).size()
                                  - kFields + 1 - hiddenSquares);
    for (int r = 0; r < kMaxRows; ++r)
        QCOMPARE(children.contains(game.square({r, 0})), r < rows);
    QVERIFY(children.indexOf(list->object()) == children.indexOf(game.square({0, 0})) + 1);
    const QRect field = game.field({1, 1})->rect();
    QCOMPARE(client->childAt(field.center().x(), field.center().y()), list);
}

// Each New that hides or shows rows tells the reader of every field and square
// that leaves or joins the tree, each joining one already in its place.
void AccessibilityTest::readerIsToldOfRowsThatComeAndGo()
{
    const Game game;
    struct Change {
        QObject* object;
        bool joined;
        int index; // in its parent, when it joined
    };
    static QList<Change> changes;
    changes.clear();
    auto record = [](QAccessibleEvent* event) {
        const QAccessible::Event kind = event->type();
        if (kind != QAccessible::ObjectCreated && kind != QAccessible::ObjectDestroyed)
            return;
        QAccessibleInterface* object = event->accessibleInterface();
        QAccessibleInterface* parent = object ? object->parent() : nullptr;
        changes.append({event->object(), kind == QAccessible::ObjectCreated,
                        parent ? parent->indexOfChild(object) : -2});
    };
    auto rowsOf = [&](bool joined) {
        QList<int> rows;
        for (const Change& change : changes) {
            if (change.joined != joined)
                continue;
            for (int r = 0; r < kMaxRows; ++r)
                for (int c = 0; c < kColumns; ++c)
                    if (change.object == game.text({r, c}) || change.object == game.square({r, c})) {
                        // A row that joins is in the tree as it is told of.
                        rows << (joined && change.index < 0 ? -1 : r);
                    }
        }
        std::ranges::sort(rows);
        return rows;
    };
    // Each row's ten fields and ten squares.
    auto twice = [](std::initializer_list<int> rows) {
        constexpr qsizetype kObjectsOfARow = 2 * qsizetype{kColumns};
        QList<int> each;
        for (int r : rows)
            each << QList<int>(kObjectsOfARow, r);
        return each;
    };

    playListened(game, "N4", {}, record);
    QCOMPARE(rowsOf(false), twice({4}));
    QCOMPARE(rowsOf(true), QList<int>{});
    changes.clear();
    playListened(game, "N6", {}, record);
    QCOMPARE(rowsOf(true), twice({4, 5}));
    QCOMPARE(rowsOf(false), QList<int>{});
    changes.clear();
    playListened(game, "N6", {}, record);
    QCOMPARE(rowsOf(true), QList<int>{});
    QCOMPARE(rowsOf(false), QList<int>{});
}

// The grid's accessibility answers for the window's own client area only: any
// other plain widget, even one that holds texts as the client area does, is
// left to Qt.
void AccessibilityTest::onlyTheGridsClientAreaIsTheGames()
{
    const Game game;
    QWidget plain;
    new TStaticText(&plain);
    QVERIFY(!gridListFactory(QStringLiteral("QWidget"), &plain));
    QVERIFY(!gridListFactory(QStringLiteral("QWidget"), game.w->centralWidget()));
    const QAccessibleInterface& plainInterface = *Game::of(&plain);
    const QAccessibleInterface& clientInterface = *Game::of(game.w->centralWidget());
    // Whatever Qt makes for a plain widget (its class varies between releases),
    // it is not what the game makes for its client area.
    QVERIFY(typeid(plainInterface) != typeid(clientInterface));
}

// A reader's line at an offset of a memo is found in time that does not grow with
// the text before it: past 100,000 empty paragraphs at the top, the one line of
// text is still found from the first offset, and the length is what the memo holds.
void AccessibilityTest::memoLinesOfALargeText()
{
    constexpr int kEmptyParagraphs = 100000;
    const QString text = QString(kEmptyParagraphs, QLatin1Char('\n')) + QStringLiteral("the end");
    const int length = static_cast<int>(text.size());
    TMemo memo(text, kWhite, Qt::black);
    describeMemos();
    memo.resize(300, 100);
    QAccessibleTextInterface* reading = Game::of(&memo)->textInterface();
    QVERIFY(reading);
    QCOMPARE(reading->characterCount(), length);
    int start = -2;
    int end = -2;
    QCOMPARE(reading->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QStringLiteral("the end"));
    QCOMPARE(start, kEmptyParagraphs);
    QCOMPARE(end, length);
    QCOMPARE(reading->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), QString());
    QCOMPARE(reading->textBeforeOffset(length, QAccessible::LineBoundary, &start, &end),
             QString());
    QCOMPARE(reading->textAtOffset(length, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("the end"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
