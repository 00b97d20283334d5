// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The window as built: controls, geometry, fonts, texts, menu, tab order, matrices.
#include "shared/quenlo_test_access.h"
#include "window/board/field_colours.h"
#include "window/mainwindow/control_lookup.h"
#include "window/widgets/tmemo.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <ctime>

using namespace quenlo::window;
using quenlo::puzzle::kColumns;
using quenlo::puzzle::kMaxRows;

// Holds the built main window against literal numbers and texts, so a changed layout, caption or
// menu shows up as a failed comparison. Qt Test runs the private slots in the order declared, and
// a slot with a _data partner runs once per row of that table. Most checks read the one shared
// window, and what a slot does to it stays for the slots after it: it is shown, its fields are
// clicked and digits are written. Slots that depend on the start state, start a new puzzle or
// resize therefore build a window of their own. Private state such as the control matrices and the
// selection is read through QuenloTestAccess.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlGeometry_data();
    void controlGeometry();
    void fieldTextsCoverTheMiddleBandOfTheirSquares();
    void sumsStandUnderTheRowsInUse_data();
    void sumsStandUnderTheRowsInUse();
    void fontsAndColours();
    void memoTexts();
    void buttonCaptions();
    void menuTree();
    void windowFrame();
    void tabOrderFromDone();
    void matricesReferToTheControlsOfTheirIndices();
    void handlersAreReachableByName();
    void missingControlIsAClearError();
    void seedIsTakenOnceAtStart();
    void stateRightAfterStart();
    void resizingMovesNothing();

private:
    // Built together with the test object, so all slots see the same puzzle. It starts hidden;
    // windowFrame and tabOrderFromDone show it, and handlersAreReachableByName leaves a field
    // selected in it.
    TestWindow w{7};
};

void LayoutTest::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");

    auto add = [](const QString& name, const char* kind, QRect geometry) {
        QTest::newRow(qPrintable(name)) << name << QString(kind) << geometry;
    };
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            add(fieldControlName("shGrid", r, c), "quenlo::window::TShape", {8 + 60 * c, 224 + 60 * r, 60, 60});
            add(fieldControlName("laGrid", r, c), "quenlo::window::TStaticText", {8 + 60 * c, 234 + 60 * r, 60, 40});
        }
    }
    // The sums stand under the puzzle's rows: 5 at start, so 60 above the layout's 592.
    for (int c = 0; c < kColumns; ++c)
        add(QStringLiteral("laSum%1").arg(c), "quenlo::window::TStaticText", {8 + 60 * c, 532, 60, 40});
    add("StaticText1", "quenlo::window::TStaticText", {350, 6, 406, 30});
    add("edRules", "quenlo::window::TMemo", {8, 51, 1089, 157});
    add("edHelp", "quenlo::window::TMemo", {624, 224, 473, 200});
    add("bt0", "QPushButton", {624, 440, 31, 31});
    for (int d = 1; d <= 9; ++d)
        add(QStringLiteral("bt%1").arg(d), "QPushButton", {664 + 38 * (d - 1), 440, 31, 31});
    add("btClear", "QPushButton", {1011, 440, 86, 31});
    add("btClearAll", "QPushButton", {1003, 552, 94, 31});
    add("btDone", "QPushButton", {882, 601, 94, 31});
    add("btShow", "QPushButton", {1003, 601, 94, 31});
}

void LayoutTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);

    auto* control = w->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // The class name is compared exactly, where a cast would also accept a subclass. It carries
    // the namespace for the program's own widgets and none for Qt's.
    QCOMPARE(control->metaObject()->className(), kind);
    QCOMPARE(control->parentWidget(), w->centralWidget()); // no containers
    QCOMPARE(control->geometry(), geometry);
}

void LayoutTest::fieldTextsCoverTheMiddleBandOfTheirSquares()
{
    const auto& shapes = QuenloTestAccess::shapes(*w);
    const auto& labels = QuenloTestAccess::labels(*w);
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRect square = shapes[r][c]->geometry();
            const QRect text = labels[r][c]->geometry();
            // Moving the top down by 10 and the bottom up by 10 turns the 60 pixel square into a
            // 40 pixel band of the same width: a square at y 224 has its text at 234.
            QCOMPARE(text, square.adjusted(0, 10, 0, -10));
        }
    }
}

void LayoutTest::sumsStandUnderTheRowsInUse_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("top");
    // The sums start 8 pixels below the last row in use: 224 + 60 * 4 + 8 = 472, and each further
    // row adds 60.
    QTest::newRow("4 rows") << 4 << 472;
    QTest::newRow("5 rows") << 5 << 532;
    QTest::newRow("6 rows") << 6 << 592;
}

void LayoutTest::sumsStandUnderTheRowsInUse()
{
    QFETCH(int, rows);
    QFETCH(int, top);
    // Each row takes a new window, because the size option and New would otherwise change the
    // shared one for later slots.
    TestWindow fresh(2);
    (rows == 4 ? fresh->mOptionsSize4 : rows == 5 ? fresh->mOptionsSize5 : fresh->mOptionsSize6)
        ->trigger();
    // The size option only applies to the next puzzle, so the sums move when New is triggered, not
    // before.
    fresh->mPuzzleNew->trigger();
    for (int c = 0; c < kColumns; ++c) {
        const TStaticText* sum = QuenloTestAccess::sumLabels(*fresh)[c];
        QCOMPARE(sum->geometry(), QRect(8 + 60 * c, top, 60, 40));
        // This window is never shown, so isVisible() would be false for each child; isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(!sum->isHidden());
    }
}

void LayoutTest::fontsAndColours()
{
    QCOMPARE(w->font().pixelSize(), 17);
    // The search goes through the whole tree of children, so a button added later is held to the
    // same font size.
    for (auto* button : w->findChildren<QPushButton*>())
        QCOMPARE(button->font().pixelSize(), 17);
    for (auto* memo : {w->edRules, w->edHelp}) {
        QCOMPARE(memo->font().pixelSize(), 17);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 251, 240));
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // Without focus the memos stay out of the tab order that tabOrderFromDone walks.
        QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(w->StaticText1->font().pixelSize(), 20);
    QVERIFY(w->StaticText1->font().bold());
    QCOMPARE(w->StaticText1->text(), QString("Logic game: Quenlo."));

    // The fills as the player sees them.
    QCOMPARE(kYellow, QColor(255, 255, 0));
    // The colour constants are pinned to literal values here because other checks compare fills
    // with the constants themselves and would not notice a changed shade.
    QCOMPARE(kRed, QColor(255, 0, 0));
    QCOMPARE(kLime, QColor(0, 255, 0));
    QCOMPARE(kWhite, QColor(255, 255, 255));

    // The default text colour depends on the platform's theme, so it is read from the
    // application's palette and not written as a number.
    const QColor defaultText = QApplication::palette().color(QPalette::WindowText);
    for (auto* text : w->findChildren<TStaticText*>()) {
        if (text == w->StaticText1)
            continue;
        QCOMPARE(text->font().pixelSize(), 25);
        QVERIFY(text->font().bold());
        // What remains after the heading is field texts and sums, told apart by object name: sums
        // are blue, field texts keep the default colour.
        const bool isSum = text->objectName().startsWith("laSum");
        QCOMPARE(text->palette().color(QPalette::WindowText),
                 isSum ? QColor(0, 0, 255) : defaultText);
    }
}

void LayoutTest::memoTexts()
{
    QCOMPARE(w->edRules->toPlainText(),
             QString("Quenlo rules:\n"
                     "\n"
                     "1. In the grid fields, write the numbers from 0 to 9.\n"
                     "2. In each row, each number must be written exactly once.\n"
                     "3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.\n"
                     "4. The sum of the numbers of a column must equal the corresponding sum in the "
                     "last row."));
    QCOMPARE(w->edHelp->toPlainText(),
             QString("Quenlo application help:\n"
                     "\n"
                     "Click the field, where you want to place a number, then click a number "
                     "button to write it into the selected field. Use the \"Clear\" button to "
                     "clear the selected field.\n"
                     "\n"
                     "When you have written all your numbers, push the \"Done\" button to check "
                     "the solution."));
}

void LayoutTest::buttonCaptions()
{
    // requireChild throws when the button does not exist, so text() is not reached through a null
    // pointer.
    for (int d = 0; d <= 9; ++d)
        QCOMPARE(requireChild<QPushButton>(&*w, QStringLiteral("bt%1").arg(d))->text(),
                 QString::number(d));
    QCOMPARE(w->btClear->text(), QString("Clear"));
    QCOMPARE(w->btClearAll->text(), QString("Clear all"));
    QCOMPARE(w->btDone->text(), QString("Done"));
    QCOMPARE(w->btShow->text(), QString("Show"));
    for (auto* button : w->findChildren<QPushButton*>()) {
        // In a dialog, such a button would answer the Enter key; neither flag may be set on any
        // button here.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void LayoutTest::menuTree()
{
    // Each menu as "caption[*]" per entry, * marking a check mark; "-" a separator.
    auto describe = [](const QList<QAction*>& actions) {
        QStringList entries;
        // A submenu appears in its parent's list as an ordinary entry with its title, which is why
        // "Puzzle size" stands in the text for Options. The sizes at start give "4 x 10|5 x 10*|6
        // x 10".
        for (QAction* action : actions)
            entries << (action->isSeparator() ? QString("-")
                                              : action->text() + (action->isChecked() ? "*" : ""));
        return entries.join('|');
    };
    // No shortcuts, no accelerators, no groups; everything visible and enabled.
    for (QAction* action : w->findChildren<QAction*>()) {
        if (action->objectName().isEmpty())
            continue; // Qt's own actions, such as a menu's tear-off
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
        QVERIFY2(!action->text().contains('&'), qPrintable(action->text()));
        QVERIFY2(action->isEnabled() && action->isVisible(), qPrintable(action->text()));
        // With no action group, Qt does not clear the mark of the other items, so keeping a single
        // size and a single level checked is up to the window's own code.
        QVERIFY2(!action->actionGroup(), qPrintable(action->text()));
    }
    QCOMPARE(describe(w->mMenu->actions()), QString("Puzzle|Options|Help"));
    QCOMPARE(describe(w->mPuzzle->actions()), QString("New|Exit"));
    QCOMPARE(describe(w->mOptions->actions()), QString("Puzzle size|Difficulty"));
    QCOMPARE(describe(w->mOptionsSize->actions()), QString("4 x 10|5 x 10*|6 x 10"));
    QCOMPARE(describe(w->mOptionsLevel->actions()), QString("Level 1*|Level 2"));
    QCOMPARE(describe(w->mHelp->actions()),
             QString("Source and copyright|\"Mindquarry\" website|-|About"));
    // Separators count in actions(), so index 2 is the line between the website and About, and it
    // has a name of its own.
    QCOMPARE(w->mHelp->actions().at(2), w->MenuItem1);

    // Every menu control is reachable by its name.
    for (const char* name : {"mPuzzleNew", "mPuzzleExit", "mOptionsSize4", "mOptionsSize5",
                             "mOptionsSize6", "mOptionsLevel1", "mOptionsLevel2",
                             "mHelpCopyright", "mHelpWebsite", "MenuItem1", "mHelpAbout"})
        QVERIFY2(w->findChild<QAction*>(name), name);
    for (const char* name : {"mPuzzle", "mOptions", "mOptionsSize", "mOptionsLevel", "mHelp"})
        QVERIFY2(w->findChild<QMenu*>(name), name);
    QCOMPARE(w->findChild<QMenuBar*>("mMenu"), w->menuBar());
}

void LayoutTest::windowFrame()
{
    QCOMPARE(w->windowTitle(), QString("Quenlo"));
    // The position is read before show(), since a window manager may put a shown window somewhere
    // else.
    QCOMPARE(w->pos(), QPoint(314, 8));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    // This is the area below the menu bar, the one the control coordinates refer to. It is
    // measured once the window is exposed, when the menu bar has its final height.
    QCOMPARE(w->centralWidget()->size(), QSize(1106, 639));
    QCOMPARE(w->centralWidget()->y(), w->menuBar()->height());
}

void LayoutTest::tabOrderFromDone()
{
    w->show();
    w->activateWindow();
    // Keyboard focus belongs to the active window only; before that, focusWidget() may be null and
    // the key clicks below would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&*w));
    QCOMPARE(QApplication::focusWidget(), w->btDone); // first in the tab order

    // The order is not the one on screen: bt0 stands left of bt1 but comes after btClearAll. The
    // thirteenth Tab returns to btDone, which shows that the cycle closes.
    const QList<QWidget*> expected{w->bt1, w->bt2, w->bt3, w->bt4, w->bt5, w->bt6,
                                   w->bt7, w->bt8, w->bt9, w->btClear, w->btClearAll,
                                   w->bt0, w->btDone};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Names are compared instead of pointers so that a failure tells which control got the
        // focus.
        QCOMPARE(QApplication::focusWidget()->objectName(), next->objectName());
    }
    // Show is left out of the cycle by its policy, not just because it is disabled at start.
    QCOMPARE(w->btShow->focusPolicy(), Qt::NoFocus);
    for (auto* text : w->findChildren<TStaticText*>())
        QCOMPARE(text->focusPolicy(), Qt::NoFocus);
}

void LayoutTest::matricesReferToTheControlsOfTheirIndices()
{
    const auto& shapes = QuenloTestAccess::shapes(*w);
    const auto& labels = QuenloTestAccess::labels(*w);
    const auto& sums = QuenloTestAccess::sumLabels(*w);
    QSet<QObject*> seen;
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            QVERIFY(shapes[r][c] && labels[r][c]);
            QCOMPARE(shapes[r][c]->objectName(), fieldControlName("shGrid", r, c));
            QCOMPARE(labels[r][c]->objectName(), fieldControlName("laGrid", r, c));
            seen << shapes[r][c] << labels[r][c];
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        QCOMPARE(sums[c]->objectName(), QStringLiteral("laSum%1").arg(c));
        seen << sums[c];
    }
    QCOMPARE(seen.size(), 130);
    QCOMPARE(shapes[3][7], w->shGrid37);
    QCOMPARE(labels[0][9], w->laGrid09);
    QCOMPARE(labels[5][9], w->laGrid59);
    QCOMPARE(sums[4], w->laSum4);
}

void LayoutTest::handlersAreReachableByName()
{
    QStringList names{"FormCreate", "mPuzzleNewClick", "mPuzzleExitClick",
                      "mOptionsSize4Click", "mOptionsSize5Click", "mOptionsSize6Click",
                      "mOptionsLevel1Click", "mOptionsLevel2Click", "mHelpCopyrightClick",
                      "mHelpWebsiteClick", "mHelpAboutClick", "btDoneClick", "btShowClick",
                      "btClearAllClick", "btClearClick"};
    for (int d = 0; d <= 9; ++d)
        names << QStringLiteral("bt%1Click").arg(d);
    for (int r = 0; r < kMaxRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            names << fieldControlName("laGrid", r, c) + "Click";
    const QMetaObject* meta = w->metaObject();
    for (const QString& name : names) {
        const int index = meta->indexOfMethod(qPrintable(name + "(QObject*)"));
        QVERIFY2(index >= 0, qPrintable(name));
        QCOMPARE(meta->method(index).returnType(), int(QMetaType::Void));
    }

    // Invoked by name, each field handler selects its own field (a given
    // refuses) and lets it go again; each digit handler writes its own digit.
    auto invoke = [this](const QString& handler) {
        return QMetaObject::invokeMethod(&*w, qPrintable(handler), Q_ARG(QObject*, nullptr));
    };
    for (int r = 0; r < QuenloTestAccess::rows(*w); ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QString handler = fieldControlName("laGrid", r, c) + "Click";
            const bool given = w.fill(r, c) == kYellow;
            QVERIFY(invoke(handler));
            QCOMPARE(QuenloTestAccess::selRow(*w), given ? -1 : r);
            QCOMPARE(QuenloTestAccess::selCol(*w), given ? -1 : c);
            QVERIFY(invoke(handler));
            QCOMPARE(QuenloTestAccess::selRow(*w), -1);
        }
    }
    int r = 0;
    int c = 0;
    while (w.fill(r, c) == kYellow)
        ++c;
    QVERIFY(invoke(fieldControlName("laGrid", r, c) + "Click"));
    for (int d = 0; d <= 9; ++d) {
        QVERIFY(invoke(QStringLiteral("bt%1Click").arg(d)));
        QCOMPARE(w.text(r, c), QString::number(d));
    }
    QVERIFY(invoke("btClearClick"));
    QCOMPARE(w.text(r, c), QString());
}

void LayoutTest::missingControlIsAClearError()
{
    QWidget parent;
    // Right kind but no name, so the search by name must not settle for it. The parent owns it and
    // deletes it at the end of the slot.
    new TShape(&parent);
    try {
        requireChild<TShape>(&parent, "shGrid37");
        QFAIL("a missing control was not reported");
    } catch (const std::runtime_error& error) {
        QVERIFY(QString(error.what()).contains("shGrid37"));
        QVERIFY(QString(error.what()).contains("TShape"));
    }
    // A control of the right name but the wrong kind is missing too.
    auto* wrongKind = new QWidget(&parent);
    wrongKind->setObjectName("laGrid00");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, requireChild<TStaticText>(&parent, "laGrid00"));
}

void LayoutTest::seedIsTakenOnceAtStart()
{
    Recorded recorded;
    Seams seams = recordingSeams(0, recorded);
    int calls = 0;
    // The seam returns 1, 2, 3 and so on, counting its calls. The counter and the record are
    // declared before the window and so outlive it.
    seams.seed = [&calls] { return static_cast<std::uint64_t>(++calls); };
    TfQuenlo window(nullptr, seams);
    window.mPuzzleNew->trigger();
    window.mPuzzleNew->trigger();
    // Two new puzzles after the start still leave one call, so later puzzles draw on from the
    // first seed.
    QCOMPARE(calls, 1);

    // The program's own seed is the system's millisecond tick count: the
    // monotonic clock in milliseconds, read here just before and just after.
    auto monotonicMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Whole milliseconds, rounded down: 5 s and 2999999 ns give 5002.
        return static_cast<std::uint64_t>(now.tv_sec) * 1000
            + static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
    };
    const std::uint64_t before = monotonicMilliseconds();
    const std::uint64_t seed = Seams::production().seed();
    const std::uint64_t after = monotonicMilliseconds();
    // Both bounds are inclusive, because all three readings often fall within the same
    // millisecond.
    QVERIFY2(before <= seed && seed <= after,
             qPrintable(QStringLiteral("%1 <= %2 <= %3").arg(before).arg(seed).arg(after)));
}

void LayoutTest::stateRightAfterStart()
{
    // The shared window has been clicked by now and has a field selected, so the start state needs
    // a new one.
    TestWindow fresh(11);
    // newRows and newLevel belong to the next puzzle, rows and level to the one on screen; at
    // start the pairs agree.
    QCOMPARE(QuenloTestAccess::newRows(*fresh), 5);
    QCOMPARE(QuenloTestAccess::rows(*fresh), 5);
    QCOMPARE(QuenloTestAccess::newLevel(*fresh), 1);
    QCOMPARE(QuenloTestAccess::level(*fresh), 1);
    QCOMPARE(QuenloTestAccess::selRow(*fresh), -1);
    QCOMPARE(QuenloTestAccess::selCol(*fresh), -1);
    QVERIFY(fresh->btDone->isEnabled());
    QVERIFY(fresh->btClearAll->isEnabled());
    QVERIFY(!fresh->btShow->isEnabled());
    QVERIFY(fresh->mOptionsSize5->isChecked() && fresh->mOptionsLevel1->isChecked());
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const bool inPuzzle = r < 5;
            QCOMPARE(QuenloTestAccess::shapes(*fresh)[r][c]->isHidden(), !inPuzzle);
            QCOMPARE(QuenloTestAccess::labels(*fresh)[r][c]->isHidden(), !inPuzzle);
            if (!inPuzzle)
                continue;
            const bool given = fresh.fill(r, c) == kYellow;
            QVERIFY(given || fresh.fill(r, c) == kWhite);
            // A given shows its digit from the grid, while a field to be filled starts empty and
            // white.
            QCOMPARE(fresh.text(r, c),
                     given ? QString::number(QuenloTestAccess::grid(*fresh)[r][c]) : QString());
        }
    }
    // The placeholders of the layout are never seen.
    for (int c = 0; c < kColumns; ++c)
        QCOMPARE(QuenloTestAccess::sumLabels(*fresh)[c]->text(),
                 QString::number(QuenloTestAccess::sums(*fresh)[c]));
    QVERIFY(fresh.recorded.messages.isEmpty());
}

void LayoutTest::resizingMovesNothing()
{
    TestWindow resized(3);
    resized->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*resized));
    const QRect done = resized->btDone->geometry();
    const QRect grid = resized->shGrid00->geometry();
    // One size is larger and one smaller than the layout. At 400 x 300 btDone, at x 882, lies
    // outside the window and must still keep its place.
    for (const QSize size : {QSize(1500, 900), QSize(400, 300)}) {
        // The window system may apply the size later, hence the wait. Its result is dropped
        // because the comparison below fails with both sizes printed.
        resized->resize(size);
        (void)QTest::qWaitFor([&] { return resized->size() == size; });
        QCOMPARE(resized->size(), size);
        QCOMPARE(resized->btDone->geometry(), done);
        QCOMPARE(resized->shGrid00->geometry(), grid);
        QCOMPARE(resized->edRules->width(), 1089);
    }
}

// Creates the QApplication before the test object, which the window member needs, as no widget can
// exist without one.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
