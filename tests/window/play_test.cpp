// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Playing with the mouse: selecting, writing, clearing, checking and revealing.
#include "puzzle/verdict.h"
#include "shared/expected.h"
#include "shared/play_scripts.h"
#include "shared/quenlo_test_access.h"
#include "window/board/board_widgets.h"
#include "window/board/field_colours.h"
#include "window/mainwindow/layout_geometry.h"
#include "window/widgets/tmemo.h"

#include <QHash>
#include <QPushButton>
#include <QtTest>

using namespace quenlo::window;
using quenlo::puzzle::Grid;
using quenlo::puzzle::kColumns;

namespace {

// The default of -1, -1 means no field, the same values the window uses when nothing is selected.
struct Field {
    int row = -1;
    int column = -1;
};

// A shown window driven through real mouse events at client coordinates.
class Player {
public:
    explicit Player(std::uint64_t seed = 5)
        : w(seed)
    {
        // Mouse events are sent to the native window, so it has to be on screen before the first
        // click. If it never appears, qFatal ends the run, as no test here could mean anything.
        w->show();
        if (!QTest::qWaitForWindowExposed(&*w))
            qFatal("window not exposed");
    }

    // Layout rectangles are relative to the central widget, while events are addressed to the
    // whole window, menu bar included; this converts from one to the other.
    QPoint inWindow(QPoint client) const { return w->centralWidget()->mapTo(&*w, client); }
    void clickAt(QPoint client, Qt::MouseButton button = Qt::LeftButton)
    {
        // Sent to the window rather than to a widget, so Qt itself finds what lies under the
        // point. Hidden or disabled widgets thus react as they would for a player.
        QTest::mouseClick(w->windowHandle(), button, {}, inWindow(client));
    }
    // A left press at one point and its release at another.
    void dragFrom(QPoint pressAt, QPoint releaseAt)
    {
        QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, inWindow(pressAt));
        QTest::mouseMove(w->windowHandle(), inWindow(releaseAt));
        QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, inWindow(releaseAt));
    }
    // Worked out from the layout alone, so it also gives a point for a field in a hidden row.
    static QPoint centre(Field f) { return layout::fieldText(f.row, f.column).center(); }
    void click(Field f) { clickAt(centre(f)); }
    // geometry() is relative to the button's parent, so this relies on the buttons being placed
    // directly in the central widget.
    void press(QPushButton* button) { clickAt(button->geometry().center()); }
    // Finds the button by its object name, bt0 to bt9; with any other digit there would be no
    // button to press.
    void digit(int d) { press(w->findChild<QPushButton*>(QStringLiteral("bt%1").arg(d))); }

    QColor fill(Field f) const { return w.fill(f.row, f.column); }
    QString text(Field f) const { return w.text(f.row, f.column); }
    Field selection() const
    {
        return {QuenloTestAccess::selRow(*w), QuenloTestAccess::selCol(*w)};
    }
    int rows() const { return QuenloTestAccess::rows(*w); }
    int solution(Field f) const { return QuenloTestAccess::grid(*w)[f.row][f.column]; }

    // Changeable fields of the puzzle, row by row, and the first given one.
    QList<Field> changeable() const
    {
        // Judged by the fill at the time of the call: whatever is not yellow counts, be it white,
        // red or lime. Fields come in row order, so first() is nearest the top left and last()
        // nearest the bottom right.
        QList<Field> fields;
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < kColumns; ++c)
                if (fill({r, c}) != kYellow)
                    fields.append({r, c});
        return fields;
    }
    Field given() const
    {
        for (int r = 0; r < rows(); ++r)
            for (int c = 0; c < kColumns; ++c)
                if (fill({r, c}) == kYellow)
                    return {r, c};
        // No given field in the rows in use: returns the -1, -1 field.
        return {};
    }

    void writeSolution(bool leaveZerosEmpty = false)
    {
        // No field may be selected on entry, since clicking a selected field would deselect it and
        // the digit would have nowhere to go.
        for (Field f : changeable()) {
            click(f);
            // Clear leaves the selected field empty; doneJudgesTheGrid expects such a field to
            // count as 0.
            if (leaveZerosEmpty && solution(f) == 0)
                press(w->btClear);
            else
                digit(solution(f));
        }
    }

    // The stored solution with two changeable fields of one column swapped,
    // chosen so that the sums stay right and no equal digits touch: a row then
    // holds a digit twice. False when this puzzle has no such pair.
    bool writeSolutionWithASwap()
    {
        Grid grid = QuenloTestAccess::grid(*w);
        const QList<Field> fields = changeable();
        for (Field a : fields) {
            for (Field b : fields) {
                if (b.column != a.column || b.row <= a.row)
                    continue;
                std::swap(grid[a.row][a.column], grid[b.row][b.column]);
                if (quenlo::puzzle::noEqualNeighbours(grid, rows())) {
                    for (Field f : fields) {
                        click(f);
                        digit(grid[f.row][f.column]);
                    }
                    return true;
                }
                std::swap(grid[a.row][a.column], grid[b.row][b.column]);
            }
        }
        return false;
    }

    QString phase() const { return phaseOf(*w); }

    TestWindow w;
};

const QString successText = expected::kSolvedText;
const QString failureText = expected::kFailedText;

bool sameField(Field a, Field b)
{
    return a.row == b.row && a.column == b.column;
}

// The colour of a fill of the shared scripts; a script the mouse plays has no
// fresh or hidden field.
QColor colourOf(scripts::Fill fill)
{
    // Fresh and Hidden end in an invalid QColor, which equals none of the field colours, so a
    // script that used them here would fail its comparison.
    switch (fill) {
    case scripts::Fill::Red:
        return kRed;
    case scripts::Fill::Lime:
        return kLime;
    case scripts::Fill::Yellow:
        return kYellow;
    case scripts::Fill::White:
        return kWhite;
    case scripts::Fill::Fresh:
    case scripts::Fill::Hidden:
        break;
    }
    return {};
}

} // namespace


class PlayTest : public QObject {
    Q_OBJECT

private slots:
    void selectionAndEntry_data();
    void selectionAndEntry();
    void clicksOutsideFieldTextsDoNothing();
    void aClickIsAPressAndReleaseInsideOneText();
    void clearAllEmptiesChangeableFieldsOfThePuzzleRowsOnly();
    void doneJudgesTheGrid_data();
    void doneJudgesTheGrid();
    void doneLeavesTheSelectedFieldRed();
    void doneReadsTheTextsOfTheRowsInUse();
    void buttonsChangeAfterTheBoxIsClosed();
    void showRevealsTheSolution();
    void showLeavesHiddenRowsAlone();
    void playGoesOnAfterACheck();
};

void PlayTest::selectionAndEntry_data()
{
    scripts::addScripts(scripts::kMouse);
}

// The shared scripts with the mouse: A the first changeable field, B the last,
// G the first given.
void PlayTest::selectionAndEntry()
{
    QFETCH(scripts::Script, script);
    Player p;
    // The three fields and the given's text are fixed before the script runs, so that they can be
    // compared with what play leaves behind.
    const QList<Field> fields = p.changeable();
    const Field a = fields.first();
    const Field b = fields.last();
    const Field g = p.given();
    const QString givenText = p.text(g);

    const QHash<char, QPushButton*> buttons{
        {'C', p.w->btClear}, {'X', p.w->btClearAll}, {'D', p.w->btDone}, {'S', p.w->btShow}};
    // Plays the steps in order through these handlers. A field letter other than A or B stands for
    // the given field, and button letters are looked up in the table above.
    scripts::play(QString::fromLatin1(script.steps), {
        [&](char field, bool) { p.click(field == 'A' ? a : field == 'B' ? b : g); },
        [&](int digit) { p.digit(digit); },
        [&](char button) { p.press(buttons[button]); },
        {},
    });

    // In a script's expected text "=" stands for the field's solution digit and "g" for the text
    // the given had at the start; anything else is taken literally. A failed comparison returns
    // from this lambda only, so the remaining fields are still compared.
    auto expect = [&](Field f, const scripts::Shown& shown) {
        const QString text = QString::fromLatin1(shown.text);
        QCOMPARE(p.fill(f), colourOf(shown.fill));
        QCOMPARE(p.text(f), text == "=" ? QString::number(p.solution(f))
                            : text == "g" ? givenText
                                          : text);
    };
    expect(a, script.a);
    expect(b, script.b);
    expect(g, script.g);
    const Field sel = p.selection();
    // Turns the selection into the script's letter: "-" for none and "?" for a field that is
    // neither A nor B, which matches no expected letter.
    const QString actual = sameField(sel, a) ? "A" : sameField(sel, b) ? "B" : sel.row == -1 ? "-" : "?";
    QCOMPARE(actual, QString(QChar::fromLatin1(script.selected)));
    // Row and column must be reset together.
    QCOMPARE(sel.row == -1, sel.column == -1);
}

void PlayTest::clicksOutsideFieldTextsDoNothing()
{
    Player p;
    const Field a = p.changeable().first();
    const QRect square = layout::square(a.row, a.column);
    const int middle = square.center().x();
    // The text begins kFieldTextInset pixels below the square's top, so one pixel less is the last
    // row outside it. At the other end bottom() is itself the square's last pixel row: with a
    // square from 100 to 139 and an inset of 8, the text covers 108 to 131 and the click lands on
    // 132.
    p.clickAt({middle, square.top() + layout::kFieldTextInset - 1});    // band above the text
    p.clickAt({middle, square.bottom() - layout::kFieldTextInset + 1}); // band below it
    p.clickAt(p.w->laSum3->geometry().center());
    p.clickAt(p.w->StaticText1->geometry().center());
    p.clickAt(p.w->edHelp->geometry().center());
    p.clickAt(Player::centre({5, 4})); // a field of the hidden sixth row
    QCOMPARE(p.selection().row, -1);
    QCOMPARE(p.fill(a), kWhite);

    // One pixel lower than the first click of this test, which had no effect.
    p.clickAt({middle, square.top() + layout::kFieldTextInset}); // the text's top edge is inside
    QCOMPARE(p.fill(a), kRed);
}

// A press on a field and its release outside that field's text select
// nothing, wherever the release lands; a release back inside selects.
void PlayTest::aClickIsAPressAndReleaseInsideOneText()
{
    Player p;
    const QList<Field> fields = p.changeable();
    const Field a = fields.first();
    const Field b = fields.last();
    const QRect square = layout::square(a.row, a.column);
    // The last pixel row above the text, still on the field's own square.
    const QPoint aboveText(square.center().x(), square.top() + layout::kFieldTextInset - 1);

    p.dragFrom(Player::centre(a), aboveText);        // off its text, on its own square
    p.dragFrom(Player::centre(a), Player::centre(b)); // onto another field's text
    p.dragFrom(Player::centre(a), p.w->edHelp->geometry().center());
    // Press and release are both inside the text here; only the button is wrong.
    p.clickAt(Player::centre(a), Qt::RightButton);
    QCOMPARE(p.selection().row, -1);
    QCOMPARE(p.fill(a), kWhite);
    QCOMPARE(p.fill(b), kWhite);

    // Press and release need not be at the same point, as long as both are inside the text.
    p.dragFrom(Player::centre(a), Player::centre(a) + QPoint(20, 0));
    QVERIFY(sameField(p.selection(), a));
    QCOMPARE(p.fill(a), kRed);
}

void PlayTest::clearAllEmptiesChangeableFieldsOfThePuzzleRowsOnly()
{
    Player p;
    // The 6-row puzzle has to come first, so that rows 4 and 5 have contents to keep once the
    // 4-row puzzle hides them.
    p.w->mOptionsSize6->trigger();
    p.w->mPuzzleNew->trigger();
    p.w->mOptionsSize4->trigger();
    p.w->mPuzzleNew->trigger();
    // Rows 4 and 5 are hidden and keep what the 6-row puzzle left there.
    QList<QColor> hiddenFills;
    QStringList hiddenTexts;
    for (int r = 4; r < 6; ++r)
        for (int c = 0; c < kColumns; ++c)
            hiddenFills << p.fill({r, c}), hiddenTexts << p.text({r, c});

    QList<Field> givens;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (p.fill({r, c}) == kYellow)
                givens.append({r, c});
    const QList<Field> fields = p.changeable();
    // One field holds a digit and another is selected but empty, so Clear all has to undo both
    // kinds of change.
    p.click(fields[0]);
    p.digit(1);
    p.click(fields[1]);
    p.press(p.w->btClearAll);

    for (Field f : p.changeable()) {
        QCOMPARE(p.fill(f), kWhite);
        QCOMPARE(p.text(f), QString());
    }
    for (Field f : givens) {
        QCOMPARE(p.fill(f), kYellow);
        QCOMPARE(p.text(f), QString::number(p.solution(f)));
    }
    // Runs through the hidden rows in the order they were collected: row 5, column 3 is entry 13.
    int i = 0;
    for (int r = 4; r < 6; ++r)
        for (int c = 0; c < kColumns; ++c, ++i)
            QVERIFY(p.fill({r, c}) == hiddenFills[i] && p.text({r, c}) == hiddenTexts[i]);
    QCOMPARE(p.selection().row, -1);
    // A surviving selection would let this 9 into fields[1].
    p.digit(9); // nothing selected any more
    QCOMPARE(p.text(fields[1]), QString());
    QCOMPARE(p.phase(), phase::kSolving);
}

void PlayTest::doneJudgesTheGrid_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<bool>("solved");

    for (int rows : {4, 5, 6}) {
        const QByteArray n = QByteArray::number(rows) + " rows: ";
        QTest::newRow(n + "the solution") << rows << "solution" << true;
        QTest::newRow(n + "zeros left empty") << rows << "zeros empty" << true;
        QTest::newRow(n + "the solution, a field selected") << rows << "selected" << true;
        QTest::newRow(n + "empty grid") << rows << "empty" << false;
        QTest::newRow(n + "one digit off") << rows << "one off" << false;
        QTest::newRow(n + "a digit twice in a row") << rows << "swapped" << false;
    }
}

void PlayTest::doneJudgesTheGrid()
{
    QFETCH(int, rows);
    QFETCH(QString, grid);
    QFETCH(bool, solved);
    Player p(static_cast<std::uint64_t>(rows) * 31);
    if (rows == 4)
        p.w->mOptionsSize4->trigger();
    if (rows == 6)
        p.w->mOptionsSize6->trigger();
    p.w->mPuzzleNew->trigger();

    if (grid == "swapped") {
        while (!p.writeSolutionWithASwap())
            p.w->mPuzzleNew->trigger();
    } else if (grid != "empty") {
        p.writeSolution(grid == "zeros empty");
    }
    if (grid == "selected")
        p.click(p.changeable().last()); // red now; its digit still counts
    if (grid == "one off") {
        const Field f = p.changeable().last();
        p.click(f);
        p.digit((p.solution(f) + 1) % 10);
    }
    p.press(p.w->btDone);

    QCOMPARE(p.w.recorded.messages.size(), 1);
    QCOMPARE(p.w.recorded.messages[0].title, QString(expected::kVerdictTitle));
    QCOMPARE(p.w.recorded.messages[0].text, solved ? successText : failureText);
    QCOMPARE(p.phase(), solved ? phase::kClosed : phase::kFailed);
    p.press(p.w->btDone); // disabled: no second verdict
    QCOMPARE(p.w.recorded.messages.size(), 1);
}

void PlayTest::doneLeavesTheSelectedFieldRed()
{
    Player p;
    const Field a = p.changeable().first();
    p.click(a);
    p.digit(3);
    // The digit has ended the selection, so this click selects the field again and turns it red
    // before the check.
    p.click(a);
    p.press(p.w->btDone);
    QCOMPARE(p.fill(a), kRed);
    QCOMPARE(p.text(a), QString("3"));
    // The check drops the selection without repainting the field, so red alone does not mean
    // selected.
    QCOMPARE(p.selection().row, -1);
}

void PlayTest::doneReadsTheTextsOfTheRowsInUse()
{
    TestWindow w;
    const TextMatrix& texts = QuenloTestAccess::labels(*w);
    texts[0][0]->setText(QStringLiteral("3"));
    texts[0][1]->setText(QStringLiteral("0"));
    texts[0][2]->setText(QString());
    QuenloTestAccess::shapes(*w)[2][9]->setBrushColor(kRed); // a red field is read like any other
    texts[2][9]->setText(QStringLiteral("8"));
    texts[4][5]->setText(QStringLiteral("6")); // beyond the rows read

    const Grid entries = readEntries(texts, 4);
    QCOMPARE(entries[0][0], 3);
    QCOMPARE(entries[0][1], 0);
    QCOMPARE(entries[0][2], quenlo::puzzle::kEmpty);
    QCOMPARE(entries[2][9], 8);
    QCOMPARE(entries[4][5], 0);
}

void PlayTest::buttonsChangeAfterTheBoxIsClosed()
{
    // While the box is up the puzzle is still in its solving phase.
    Recorded recorded;
    Seams seams = recordingSeams(9, recorded);
    QString phaseDuringBox;
    // The seams must exist before the window they are passed to, so the callback reaches the
    // window through this pointer. It is set before Done can call showMessage.
    TfQuenlo* window = nullptr;
    seams.showMessage = [&](QWidget*, const QString&, const QString&) {
        phaseDuringBox = phaseOf(*window);
    };
    TfQuenlo w(nullptr, seams);
    window = &w;
    // click() returns after the handler has run, message included, so the phase seen by the
    // callback is ready on the next line.
    w.btDone->click();
    QCOMPARE(phaseDuringBox, phase::kSolving);
    QVERIFY(w.btShow->isEnabled());
}

void PlayTest::showRevealsTheSolution()
{
    Player p(21);
    const QList<Field> fields = p.changeable();
    const Field g = p.given();
    const QString givenText = p.text(g);
    // The fields are put in different states before Show: a wrong digit, the right digit, selected
    // at the check, selected after it, and the rest empty. All must end up alike.
    const Field wrong = fields[0];
    const Field right = fields[1];
    p.click(wrong);
    p.digit((p.solution(wrong) + 1) % 10);
    p.click(right);
    p.digit(p.solution(right));
    p.click(fields[2]);           // kRed when Done runs, and stays kRed
    p.press(p.w->btDone);
    p.click(fields[3]);           // selected between the check and Show
    QCOMPARE(p.phase(), phase::kFailed);
    p.press(p.w->btShow);

    for (Field f : fields) {
        QCOMPARE(p.fill(f), kLime);
        QCOMPARE(p.text(f), QString::number(p.solution(f)));
    }
    QCOMPARE(p.fill(g), kYellow);
    QCOMPARE(p.text(g), givenText);
    QVERIFY(sameField(p.selection(), fields[3])); // Show leaves the selection
    QCOMPARE(p.phase(), phase::kClosed);
    // The puzzle is already closed, so another press must change nothing.
    p.press(p.w->btShow);
    QCOMPARE(p.phase(), phase::kClosed);
}

void PlayTest::showLeavesHiddenRowsAlone()
{
    Player p(8);
    p.w->mOptionsSize6->trigger();
    p.w->mPuzzleNew->trigger();
    Field low{5, 0};
    // Moves right past the givens to an open field of the sixth row.
    while (p.fill(low) == kYellow)
        ++low.column;
    p.click(low);
    p.digit(7);
    p.w->mOptionsSize4->trigger();
    p.w->mPuzzleNew->trigger();
    // Taken after the 4-row puzzle has hidden the row, so the comparison covers just Done and
    // Show.
    const QColor before = p.fill(low);
    p.press(p.w->btDone);
    p.press(p.w->btShow);
    QCOMPARE(p.fill(low), before);
    QCOMPARE(p.text(low), QString("7"));
}

void PlayTest::playGoesOnAfterACheck()
{
    Player p;
    // Nothing has been written yet, so the check fails and the puzzle remains playable.
    p.press(p.w->btDone);
    QCOMPARE(p.phase(), phase::kFailed);
    const Field a = p.changeable().first();
    p.click(a);
    p.digit(2);
    QCOMPARE(p.fill(a), kLime);
    QCOMPARE(p.text(a), QString("2"));
    p.press(p.w->btClearAll); // disabled after the check
    QCOMPARE(p.text(a), QString("2"));
}

QTEST_MAIN(PlayTest)
#include "play_test.moc"
