// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The menu commands: size and level for the next puzzle, the two messages,
// the website and Exit.
#include "shared/expected.h"
#include "shared/quenlo_test_access.h"
#include "window/board/field_colours.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace quenlo::window;
using quenlo::puzzle::kColumns;
using quenlo::puzzle::kMaxRows;

namespace {

// Everything a menu option must leave alone: the puzzle on screen.
QStringList snapshot(const TestWindow& w)
{
    // Rows, level, selection and phase come first, then one entry per field and one per sum, so
    // comparing two lists also points at the entry that changed.
    QStringList state{QString::number(QuenloTestAccess::rows(*w)),
                      QString::number(QuenloTestAccess::level(*w)),
                      QString::number(QuenloTestAccess::selRow(*w)),
                      QString::number(QuenloTestAccess::selCol(*w)),
                      phaseOf(*w)};
    // Hidden rows are included, so a row that appears or vanishes is noticed. A visible yellow
    // field with a 7 gives "#ffff007v".
    for (int r = 0; r < kMaxRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            state << w.fill(r, c).name() + w.text(r, c)
                         + (QuenloTestAccess::shapes(*w)[r][c]->isHidden() ? "h" : "v");
    for (int c = 0; c < kColumns; ++c)
        state << QuenloTestAccess::sumLabels(*w)[c]->text();
    return state;
}

} // namespace

// Triggers the menu's actions and checks both what they do and what they leave alone. snapshot()
// turns the puzzle on screen into a list of strings, and slots that must not disturb it compare
// the list before and after. Each slot, or each row of its table, builds its own TestWindow, so
// choices do not carry over. Messages and opened addresses end up in the window's record, where
// the slots count and read them.
class MenuTest : public QObject {
    Q_OBJECT

private slots:
    void optionsSetOnlyTheNextPuzzle_data();
    void optionsSetOnlyTheNextPuzzle();
    void optionsTakeEffectAtNew();
    void messages_data();
    void messages();
    void websiteGoesToTheOpener_data();
    void websiteGoesToTheOpener();
    void exitClosesTheWindow();
};

// A sequence of choices: 4, 5, 6 for the sizes, L1 and L2 for the levels.
void MenuTest::optionsSetOnlyTheNextPuzzle_data()
{
    QTest::addColumn<QString>("choices");
    QTest::addColumn<int>("newRows");
    QTest::addColumn<int>("newLevel");

    QTest::newRow("none") << "" << 5 << 1;
    QTest::newRow("4 x 10") << "4" << 4 << 1;
    // Triggering a checkable action toggles it in Qt, so choosing the checked item would clear its
    // mark if the window did not set it again.
    QTest::newRow("checked item again") << "5" << 5 << 1;
    QTest::newRow("checked level again") << "L1" << 5 << 1;
    QTest::newRow("6 then 4") << "6 4" << 4 << 1;
    QTest::newRow("twice the same") << "6 6" << 6 << 1;
    QTest::newRow("level 2 then 1") << "L2 L1" << 5 << 1;
    // The last choice of each kind wins: size 6 and level 2.
    QTest::newRow("mixed") << "L2 4 6 L2 5 L1 L2 6" << 6 << 2;
}

void MenuTest::optionsSetOnlyTheNextPuzzle()
{
    QFETCH(QString, choices);
    TestWindow w(4);
    // Indexed by size minus 4, and the levels by level minus 1: "6" triggers sizes[2] and "L2"
    // triggers levels[1].
    QAction* const sizes[] = {w->mOptionsSize4, w->mOptionsSize5, w->mOptionsSize6};
    QAction* const levels[] = {w->mOptionsLevel1, w->mOptionsLevel2};
    const QStringList before = snapshot(w);

    // Empty parts are skipped, so the row "none" triggers nothing and checks the defaults.
    for (const QString& choice : choices.split(' ', Qt::SkipEmptyParts)) {
        if (choice.startsWith('L'))
            levels[choice.mid(1).toInt() - 1]->trigger();
        else
            sizes[choice.toInt() - 4]->trigger();
    }

    QFETCH(int, newRows);
    QFETCH(int, newLevel);
    QCOMPARE(QuenloTestAccess::newRows(*w), newRows);
    QCOMPARE(QuenloTestAccess::newLevel(*w), newLevel);
    // Exactly one size may be checked, the one New will use.
    for (int rows = 4; rows <= 6; ++rows)
        QCOMPARE(sizes[rows - 4]->isChecked(), rows == newRows);
    for (int level = 1; level <= 2; ++level)
        QCOMPARE(levels[level - 1]->isChecked(), level == newLevel);
    QCOMPARE(snapshot(w), before);
    QVERIFY(w.recorded.messages.isEmpty());
}

void MenuTest::optionsTakeEffectAtNew()
{
    TestWindow w(6);
    w->mOptionsSize4->trigger();
    w->mOptionsLevel2->trigger();
    // Clear all and Done still work on the five rows on screen.
    w->btClearAll->click();
    w->btDone->click();
    QCOMPARE(QuenloTestAccess::rows(*w), 5);
    // Row index 4 is the fifth row; it would be hidden if the new size had reached the current
    // puzzle.
    QVERIFY(!QuenloTestAccess::shapes(*w)[4][0]->isHidden());

    w->mPuzzleNew->trigger();
    QCOMPARE(QuenloTestAccess::rows(*w), 4);
    QCOMPARE(QuenloTestAccess::level(*w), 2);
    for (int c = 0; c < kColumns; ++c) {
        int givens = 0;
        // Givens are recognised by their yellow fill, as on screen.
        for (int r = 0; r < 4; ++r)
            givens += w.fill(r, c) == kYellow ? 1 : 0;
        QCOMPARE(givens, expected::givensPerColumn(4, 2).maximum); // always 2 on four rows
    }
    // New reads the options and leaves them as they are.
    QVERIFY(w->mOptionsSize4->isChecked() && w->mOptionsLevel2->isChecked());
    QCOMPARE(QuenloTestAccess::newRows(*w), 4);
}

void MenuTest::messages_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("about")
        << "mHelpAbout" << QString(expected::kAboutTitle)
        << "Logic game: Quenlo.\r\n"
           "Fill the grid with numbers between 0 and 9, accordingly to the Quenlo game rules."
           "\r\n\r\n"
           "Version 1.0, \u00A9 The Quenlo developers, December 2026.\r\n"
           "See also: Source and copyright.";
    // The empty text tells messages() to look for certain parts instead of comparing the whole
    // message.
    QTest::newRow("licence") << "mHelpCopyright" << QString(expected::kLicenceTitle) << QString();
}

void MenuTest::messages()
{
    QFETCH(QString, item);
    QFETCH(QString, title);
    QFETCH(QString, text);
    TestWindow w(2);
    const QStringList before = snapshot(w);

    w->findChild<QAction*>(item)->trigger();

    // One trigger must record exactly one message; this also guards the access to the first entry
    // below.
    QCOMPARE(w.recorded.messages.size(), 1);
    const Recorded::Message& message = w.recorded.messages[0];
    QCOMPARE(message.title, title);
    if (!text.isEmpty()) {
        QCOMPARE(message.text, text);
    } else {
        // One paragraph that credits the website, the puzzle's name there,
        // its likely inventor and the conditions that may apply.
        QVERIFY(!message.text.contains('\n') && !message.text.contains('\r'));
        for (const char* part : {"\"Mindquarry\" website", QUENLO_TEST_WEBSITE, "\"Quenlo\"",
                                 "invented", "conditions"})
            QVERIFY2(message.text.contains(QLatin1String(part)), part);
    }
    QCOMPARE(snapshot(w), before);
}

void MenuTest::websiteGoesToTheOpener_data()
{
    QTest::addColumn<bool>("browserStarts");
    QTest::newRow("browser starts") << true;
    QTest::newRow("no browser") << false;
}

void MenuTest::websiteGoesToTheOpener()
{
    QFETCH(bool, browserStarts);
    TestWindow w(3);
    // Set before the trigger, because it decides what the recorded opener reports back.
    w.recorded.browserStarts = browserStarts;
    const QStringList before = snapshot(w);

    w->mHelpWebsite->trigger();

    // The address is handed over once in both cases, so a failed start is not tried again.
    QCOMPARE(w.recorded.urls.size(), 1);
    const QUrl url = w.recorded.urls[0];
    QCOMPARE(url.toString(), QString(QUENLO_TEST_WEBSITE));
    QVERIFY(w.recorded.messages.isEmpty()); // a failure is not reported
    QCOMPARE(snapshot(w), before);
}

void MenuTest::exitClosesTheWindow()
{
    TestWindow w(1);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    w->btClearAll->click(); // in the middle of a puzzle
    w->mPuzzleExit->trigger();
    // Closing hides the window, but the object still belongs to w and can be asked.
    QVERIFY(!w->isVisible());
    QVERIFY(w.recorded.messages.isEmpty()); // no question asked
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
