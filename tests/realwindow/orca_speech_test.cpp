// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The built game played with the keyboard alone through a real Orca, as a blind
// player plays it: flat review finds a field and clicks it, Tab and Space press
// the digit buttons, the menu makes a new puzzle, Done gives the verdict. Each
// move must be spoken at once, and what Orca speaks is read from its speech
// server's output. The test functions are one game, run in order.
#include "rig/real_game.h"
#include "rig/spoken_session.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace quenlo::window;

namespace {

using namespace client_area;

// How a field is spoken when it is presented: what it shows first, where it is after.
QString fieldSpoken(const QString& content, int row, int column)
{
    return QStringLiteral("%1, row %2, column %3").arg(content).arg(row + 1).arg(column + 1);
}

// How Orca presents a field it gives its focus to: its name, and what it is
// (Orca 43 "push button", Orca 48 and 51 "button"); or the name alone, as the
// message that Qt 6.4 speaks for a field that has the reader's focus already.
QStringList fieldPresented(const QString& content, int row, int column)
{
    const QString name = fieldSpoken(content, row, column);
    return {name + QLatin1String(" push button"), name + QLatin1String(" button"), name};
}

// A field as flat review reads it, one word: "empty", a written digit, "given7".
const QString kFieldWord = QStringLiteral("(?:given\\d|empty|\\d)");
// A row of the grid in a review line: its ten fields' words.
const QRegularExpression kRowInLine(
    QStringLiteral("(?:^| )(?:%1 ){9}%1(?: |$)").arg(kFieldWord));
// A word no line of digit buttons has: a row without one would be read as one.
const QRegularExpression kNoButtonWord(QStringLiteral("(?:^| )(?:given\\d|empty)(?: |$)"));

// How Orca presents a button it gives its focus to: Orca 43 says "push button",
// Orca 48 "button".
bool isButton(const QString& line, const QString& caption)
{
    const QString said = SpokenSession::plain(line);
    return said == caption + QLatin1String(" push button") || said == caption + QLatin1String(" button");
}

// The memos as a reader hears them, a line after the other.
const QString kRulesText = QStringLiteral(
    "Quenlo rules: 1. In the grid fields, write the numbers from 0 to 9. 2. In each row, each "
    "number must be written exactly once. 3. Same numbers must not be adjacent, neither "
    "orthogonally, nor diagonally. 4. The sum of the numbers of a column must equal the "
    "corresponding sum in the last row.");
const QString kHelpText = QStringLiteral(
    "Quenlo application help: Click the field, where you want to place a number, then click "
    "a number button to write it into the selected field. Use the \"Clear\" button to clear "
    "the selected field. When you have written all your numbers, push the \"Done\" button to "
    "check the solution.");

} // namespace

class OrcaSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void flatReviewClickSelectsAnEmptyField();
    void spaceOnADigitButtonWritesIt();
    void theNextFieldOfTheRowIsOneStepAway();
    void aReviewLineTellsGivenFromWritten();
    void overwritingClearingAndDeselectingAreSpoken();
    void clearAllIsSpoken();
    void aFieldAtTheEndOfARowIsWritten();
    void objectNavigationStepsOneFieldAStep();
    void newPuzzleIsSpoken();
    void doneReadsTheVerdict();
    void memosAreReviewedInTheirOrder();
    void cleanupTestCase();

private:
    // Types one key, counted as the player's, and returns the utterances it caused
    // once Orca has fallen silent again.
    QStringList press(const QString& key);
    // Presses `key` until an utterance satisfies the condition (at most `limit`
    // times); returns it, or a null string.
    QString pressUntil(const QString& key, const std::function<bool(const QString&)>& condition,
                       int limit);
    // Presses the key and waits for the utterance that the move must cause, in
    // one of the wordings that readers give it.
    void expectSpoken(const QString& key, const QStringList& wordings);
    void expectSpoken(const QString& key, const QString& expected) { expectSpoken(key, QStringList{expected}); }
    // The same, and the move is spoken once: a field presented twice in a row
    // tells a player twice of one digit.
    void expectSpokenOnce(const QString& key, const QStringList& wordings);
    void expectButton(const QString& key, const QString& caption);
    // The flat review click on the item under review, and what it must cause.
    void expectClickSpoken(const QStringList& expected);
    // Flat review from the top of the window to the field, which reads `word`:
    // line by line down to its row, then word by word along it; Orca+KP_5 then
    // says where it is. Returns the keys it took.
    int reviewTo(int row, int column, const QString& word, const QString& content);
    // Flat review's move to the window's top line, once Orca has reviewed the window.
    void reviewFromTheTop();

    // Made in initTestCase, in this order, and taken down in reverse.
    std::unique_ptr<XSession> x_;
    std::unique_ptr<SpokenSession> reader_;
    std::unique_ptr<RealGame> game_;
    int row_ = -1;       // the row the moves play in
    int column_ = -1;    // the field written first, in the middle of the row
    int next_ = -1;      // the next empty field of that row
    int endRow_ = -1;    // a row that ends in an empty field (or the last
    int endColumn_ = -1; // empty field of a row, the furthest to its end)
    int presses_ = 0;    // keys the player typed for the move under way
};

QStringList OrcaSpeechTest::press(const QString& key)
{
    const qsizetype before = reader_->spoken().size();
    ++presses_;
    if (!reader_->type({key}))
        return {QStringLiteral("xdotool failed on ") + key};
    // Orca's flat review click waits for the pointer before it reports.
    reader_->waitFor(before, [](const QString&) { return true; }, 5000);
    reader_->quiet();
    QStringList said = reader_->spoken().mid(before);
    qInfo("%s: %s", qPrintable(key), qPrintable(said.join(QStringLiteral(" | "))));
    return said;
}

QString OrcaSpeechTest::pressUntil(const QString& key,
                                   const std::function<bool(const QString&)>& condition, int limit)
{
    for (int i = 0; i < limit; ++i) {
        const QStringList said = press(key);
        for (const QString& line : said)
            if (condition(line))
                return line;
    }
    return {};
}

void OrcaSpeechTest::expectSpoken(const QString& key, const QStringList& wordings)
{
    const qsizetype before = reader_->spoken().size();
    press(key);
    // A click through flat review may be reported after a pause (see initTestCase).
    const bool heard = !reader_->waitFor(before, [&](const QString& line) {
        return wordings.contains(SpokenSession::plain(line));
    }).isNull();
    reader_->quiet();
    QVERIFY2(heard, qPrintable(QStringLiteral("after %1 Orca said [%2], not \"%3\"")
                                   .arg(key, reader_->spoken().mid(before).join(QStringLiteral(" | ")),
                                        wordings.join(QStringLiteral("\" or \"")))));
}

void OrcaSpeechTest::expectSpokenOnce(const QString& key, const QStringList& wordings)
{
    const qsizetype before = reader_->spoken().size();
    expectSpoken(key, wordings);
    if (QTest::currentTestFailed())
        return;
    const QStringList said = reader_->spoken().mid(before);
    QVERIFY2(std::ranges::count_if(said, [&](const QString& line) {
                 return wordings.contains(SpokenSession::plain(line));
             }) == 1,
             qPrintable(QStringLiteral("after %1 Orca said [%2]: the move more than once")
                            .arg(key, said.join(QStringLiteral(" | ")))));
}

void OrcaSpeechTest::expectButton(const QString& key, const QString& caption)
{
    const qsizetype before = reader_->spoken().size();
    press(key);
    const bool heard = !reader_->waitFor(before, [&](const QString& line) {
        return isButton(line, caption);
    }).isNull();
    QVERIFY2(heard, qPrintable(QStringLiteral("after %1 Orca said [%2], not the button \"%3\"")
                                   .arg(key, reader_->spoken().mid(before).join(QStringLiteral(" | ")),
                                        caption)));
}

void OrcaSpeechTest::expectClickSpoken(const QStringList& expected)
{
    // Orca 43 clicks through the accessibility bus and then looks whether the
    // pointer went there; when it looks too soon, it clicks again and runs the
    // item's action too, and a field so clicked twice is selected and deselected.
    // With the pointer there already it looks no further, so the review's own
    // command puts it there first (a key the player needs no more than the mouse).
    reader_->type({QStringLiteral("Insert+KP_Divide")});
    reader_->quiet();
    expectSpoken(QStringLiteral("KP_Divide"), expected);
}

void OrcaSpeechTest::initTestCase()
{
    const QString missing = SpokenSession::missingComponent();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no screen reader can run here: ") + missing));
    x_ = std::make_unique<XSession>();
    QString problem = x_->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    reader_ = std::make_unique<SpokenSession>(*x_);
    problem = reader_->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Accessibility is on because Orca switched it on, as on a player's desktop.
    const qsizetype before = reader_->spoken().size();
    game_ = std::make_unique<RealGame>(*x_, QStringLiteral(QUENLO_GAME_PATH));
    problem = game_->start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(!reader_->waitFor(before, [](const QString& line) {
                 return isButton(line, QStringLiteral("Done"));
             }, 30000).isNull(),
             qPrintable(QStringLiteral("Orca did not present the focused button: ")
                        + reader_->spoken().join(QStringLiteral(" | "))));
    reader_->quiet();

    // The moves play in the first row with an empty field in its middle (not
    // first, not last) and another one after it; a field at the end of a row is
    // written last, in the row whose last empty field is furthest along.
    const QImage shot = game_->shot();
    for (int r = 0; r < 5; ++r) {
        QList<int> empty;
        for (int c = 0; c < kColumns; ++c)
            if (RealGame::fill(shot, r, c) == colour::kWhite)
                empty << c;
        const auto middle = std::ranges::find_if(empty, [](int c) { return c > 0 && c < kColumns - 1; });
        if (row_ < 0 && middle != empty.end() && middle + 1 != empty.end())
            row_ = r, column_ = *middle, next_ = *(middle + 1);
        if (!empty.isEmpty() && empty.last() > endColumn_)
            endRow_ = r, endColumn_ = empty.last();
    }
    QVERIFY2(row_ >= 0, "no row with an empty field in its middle and another after it");
    QVERIFY2(endRow_ >= 0, "no row with an empty field");

}

void OrcaSpeechTest::reviewFromTheTop()
{
    const qsizetype before = reader_->spoken().size();
    press(QStringLiteral("Insert+KP_Home"));
    // Orca reviews the whole window first, the first time for seconds (Orca 51
    // for three), and drops a review that a key sent meanwhile overtook: the
    // top line, after the echo of the key, says that it is done.
    reader_->waitFor(before, [](const QString& line) {
        return SpokenSession::plain(line) != QLatin1String("insert");
    }, 20000);
    reader_->quiet();
}

int OrcaSpeechTest::reviewTo(int row, int column, const QString& word, const QString& content)
{
    const int before = presses_;
    reviewFromTheTop();
    // The grid's rows are the review lines that hold ten fields' words.
    int rows = 0;
    const QString line = pressUntil(QStringLiteral("KP_Page_Up"), [&](const QString& said) {
        rows += kRowInLine.match(said).hasMatch() && kNoButtonWord.match(said).hasMatch();
        return rows == row + 1;
    }, 20);
    if (line.isNull()) {
        QTest::qFail("flat review never reached the row", __FILE__, __LINE__);
        return -1;
    }
    const int lineKeys = presses_ - before;
    // The line begins with the row's first field; each step is one field.
    for (int c = 1; c <= column; ++c) {
        const QStringList said = press(QStringLiteral("KP_Right"));
        const QString heard = said.isEmpty() ? QString() : SpokenSession::plain(said.last());
        if (!QRegularExpression(QRegularExpression::anchoredPattern(kFieldWord)).match(heard).hasMatch()
            || (c == column && heard != word)) {
            QTest::qFail(qPrintable(QStringLiteral("step %1 along row %2 said \"%3\", not %4")
                                        .arg(c).arg(row + 1).arg(heard, c == column ? word : QStringLiteral("a field"))),
                         __FILE__, __LINE__);
            return -1;
        }
    }
    const int steps = presses_ - before - lineKeys;
    // Orca+KP_5 presents the object under review: the whole name, with its place.
    const QString place = fieldSpoken(content, row, column);
    const QStringList said = press(QStringLiteral("Insert+KP_Begin"));
    if (std::ranges::none_of(said, [&](const QString& each) { return each.startsWith(place); })) {
        QTest::qFail(qPrintable(QStringLiteral("Orca+KP_5 said [%1], not \"%2\"")
                                    .arg(said.join(QStringLiteral(" | ")), place)),
                     __FILE__, __LINE__);
        return -1;
    }
    qInfo("flat review: %d keys to row %d, %d KP_6 to column %d, and Orca+KP_5", lineKeys, row + 1,
          steps, column + 1);
    return presses_ - before;
}

void OrcaSpeechTest::flatReviewClickSelectsAnEmptyField()
{
    presses_ = 0;
    QVERIFY(reviewTo(row_, column_, QStringLiteral("empty"), QStringLiteral("empty")) > 0);
    expectClickSpoken(fieldPresented(QStringLiteral("empty, selected"), row_, column_));
    QCOMPARE(RealGame::fill(game_->shot(), row_, column_), colour::kRed);
}

void OrcaSpeechTest::spaceOnADigitButtonWritesIt()
{
    // "Done" has the focus, "1" is next in the tab order.
    expectButton(QStringLiteral("Tab"), QStringLiteral("1"));
    expectSpokenOnce(QStringLiteral("space"), fieldPresented(QStringLiteral("1"), row_, column_));
    QCOMPARE(RealGame::fill(game_->shot(), row_, column_), colour::kLime);
    qInfo("keys typed for the first digit: %d", presses_);
}

void OrcaSpeechTest::theNextFieldOfTheRowIsOneStepAway()
{
    presses_ = 0;
    // The review goes on from the field just written, one field a step.
    QString heard;
    for (int c = column_ + 1; c <= next_; ++c) {
        const QStringList said = press(QStringLiteral("KP_Right"));
        heard = said.isEmpty() ? QString() : SpokenSession::plain(said.last());
    }
    QCOMPARE(heard, QStringLiteral("empty"));
    QCOMPARE(presses_, next_ - column_);
    expectClickSpoken(fieldPresented(QStringLiteral("empty, selected"), row_, next_));
    expectButton(QStringLiteral("Tab"), QStringLiteral("2"));
    expectSpokenOnce(QStringLiteral("space"), fieldPresented(QStringLiteral("2"), row_, next_));
    qInfo("keys typed for the next field of the row: %d", presses_);
}

// The row's line, read at once (KP_8), says each field in a word: the digit the
// player wrote as it is, each given one as "given" and its digit.
void OrcaSpeechTest::aReviewLineTellsGivenFromWritten()
{
    const QImage shot = game_->shot();
    QStringList expected;
    for (int c = 0; c < kColumns; ++c) {
        const QRgb fill = RealGame::fill(shot, row_, c);
        expected << (c == column_ ? QStringLiteral("1") : c == next_ ? QStringLiteral("2")
                     : fill == colour::kYellow ? QStringLiteral("given\\d") : QStringLiteral("empty"));
    }
    const QRegularExpression row(QStringLiteral("(?:^| )%1(?: |$)").arg(expected.join(QLatin1Char(' '))));
    const QStringList said = press(QStringLiteral("KP_Up"));
    QVERIFY2(std::ranges::any_of(said, [&](const QString& line) { return row.match(line).hasMatch(); }),
             qPrintable(QStringLiteral("the row's line was [%1], not %2")
                            .arg(said.join(QStringLiteral(" | ")), row.pattern())));
}

void OrcaSpeechTest::overwritingClearingAndDeselectingAreSpoken()
{
    expectButton(QStringLiteral("shift+Tab"), QStringLiteral("1"));
    expectSpokenOnce(QStringLiteral("space"), fieldPresented(QStringLiteral("1"), row_, next_));
    // From "1" the tab order runs over "2" to "9" to "Clear".
    QVERIFY(!pressUntil(QStringLiteral("Tab"), [](const QString& line) {
                return isButton(line, QStringLiteral("Clear"));
            }, 9).isNull());
    expectSpoken(QStringLiteral("space"), fieldPresented(QStringLiteral("empty"), row_, next_));
    QCOMPARE(RealGame::fill(game_->shot(), row_, next_), colour::kWhite);
    // The review stands on the cleared field, which is white again: a click
    // selects it once more, and is spoken though Orca's focus is on it already.
    expectClickSpoken(fieldPresented(QStringLiteral("empty, selected"), row_, next_));
    QCOMPARE(RealGame::fill(game_->shot(), row_, next_), colour::kRed);
    // Found again, a click on the red field deselects it.
    QVERIFY(reviewTo(row_, next_, QStringLiteral("empty"), QStringLiteral("empty, selected")) > 0);
    expectClickSpoken(fieldPresented(QStringLiteral("empty"), row_, next_));
    QCOMPARE(RealGame::fill(game_->shot(), row_, next_), colour::kWhite);
}

// From the top of the window to a field at the end of a row (or as far along
// one as an empty field stands), and a digit written into it.
void OrcaSpeechTest::aFieldAtTheEndOfARowIsWritten()
{
    presses_ = 0;
    QVERIFY(reviewTo(endRow_, endColumn_, QStringLiteral("empty"), QStringLiteral("empty")) > 0);
    expectClickSpoken(fieldPresented(QStringLiteral("empty, selected"), endRow_, endColumn_));
    // "Clear all" has the focus, "0" is next in the tab order.
    expectButton(QStringLiteral("Tab"), QStringLiteral("0"));
    expectSpokenOnce(QStringLiteral("space"), fieldPresented(QStringLiteral("0"), endRow_, endColumn_));
    QCOMPARE(RealGame::fill(game_->shot(), endRow_, endColumn_), colour::kLime);
    qInfo("keys typed for a digit in row %d, column %d: %d", endRow_ + 1, endColumn_ + 1, presses_);
}

// Orca's object navigation (Orca 48 and later) starts at the field just written
// and steps one field a step: back along its row, and on past the last row's
// end to what follows the grid, never into a hidden row.
void OrcaSpeechTest::objectNavigationStepsOneFieldAStep()
{
    if (SpokenSession::orcaVersion() < 48)
        QSKIP("Orca 43 has no object navigation");
    auto field = [](int row, int column) {
        return QRegularExpression(QStringLiteral("^(?:given \\d|empty|\\d)(?:, selected)?, row %1, column %2( push)? button")
                                      .arg(row + 1).arg(column + 1));
    };
    const int back = endColumn_ > 0 ? endColumn_ - 1 : endColumn_ + 1;
    const QString left = endColumn_ > 0 ? QStringLiteral("Insert+ctrl+Left") : QStringLiteral("Insert+ctrl+Right");
    const QStringList said = press(left);
    QVERIFY2(std::ranges::any_of(said, [&](const QString& line) { return field(endRow_, back).match(line).hasMatch(); }),
             qPrintable(said.join(QStringLiteral(" | "))));
    // From the last field of the last shown row, the next object is no field.
    const int lastRow = 4;
    presses_ = 0;
    QString heard;
    for (int i = 0; i < 60 && !field(lastRow, kColumns - 1).match(heard).hasMatch(); ++i) {
        const QStringList step = press(QStringLiteral("Insert+ctrl+Right"));
        heard = step.isEmpty() ? QString() : step.last();
    }
    QVERIFY2(field(lastRow, kColumns - 1).match(heard).hasMatch(), qPrintable(heard));
    const QStringList after = press(QStringLiteral("Insert+ctrl+Right"));
    QVERIFY2(std::ranges::none_of(after, [](const QString& line) { return line.contains(QLatin1String(", row 6, ")); }),
             qPrintable(after.join(QStringLiteral(" | "))));
}

void OrcaSpeechTest::clearAllIsSpoken()
{
    expectButton(QStringLiteral("Tab"), QStringLiteral("Clear all"));
    expectSpoken(QStringLiteral("space"), QStringLiteral("Every field you wrote is cleared"));
    QCOMPARE(RealGame::fill(game_->shot(), row_, column_), colour::kWhite);
}

void OrcaSpeechTest::newPuzzleIsSpoken()
{
    // Alt opens the menu bar on "Puzzle", Down its menu on "New".
    // Orca 43 and 48 name the menu, Orca 51 says what it is too.
    expectSpoken(QStringLiteral("alt"), {QStringLiteral("Puzzle"), QStringLiteral("Puzzle menu")});
    expectSpoken(QStringLiteral("Down"), QStringLiteral("New"));
    expectSpoken(QStringLiteral("Return"), QStringLiteral("New puzzle shown, 5 rows"));
}

void OrcaSpeechTest::doneReadsTheVerdict()
{
    QVERIFY(!pressUntil(QStringLiteral("Tab"), [](const QString& line) {
                return isButton(line, QStringLiteral("Done"));
            }, 13).isNull());
    const QString verdict =
        QStringLiteral("Sorry. Your numbers are no valid solution of this Quenlo puzzle !");
    const qsizetype before = reader_->spoken().size();
    expectSpoken(QStringLiteral("space"), verdict);
    // Once: a reader that takes the text for the box's label and is given it as
    // the box's description as well says it twice.
    QCOMPARE(std::ranges::count_if(reader_->spoken().mid(before), [&](const QString& line) {
                 return SpokenSession::plain(line) == verdict;
             }), 1);
    QVERIFY(game_->box().has_value());
    expectSpoken(QStringLiteral("space"), {QStringLiteral("Quenlo frame"), QStringLiteral("Quenlo")});
    QVERIFY(QTest::qWaitFor([&] { return !game_->box().has_value(); }, 10000));
}

// Flat review reads each memo's lines where they stand, top to bottom: taken out
// of the review lines they share with the grid, they give the memo's text, from
// its heading on.
void OrcaSpeechTest::memosAreReviewedInTheirOrder()
{
    reviewFromTheTop();
    QStringList review;
    for (int i = 0; i < 25; ++i) {
        const QStringList said = press(QStringLiteral("KP_Page_Up"));
        if (said.isEmpty() || (i > 0 && said.last().startsWith(QLatin1String("Puzzle Options"))))
            break; // the review wrapped round to the top
        review << said.last();
    }
    QString text = review.join(QLatin1Char(' '));
    text.replace(kRowInLine, QStringLiteral(" "));
    text = text.simplified();
    for (const QString& memo : {kRulesText, kHelpText}) {
        const qsizetype start = text.indexOf(memo.section(QLatin1Char(':'), 0, 0));
        QVERIFY2(start >= 0, qPrintable(text));
        QCOMPARE(text.mid(start, memo.size()), memo);
    }
}

void OrcaSpeechTest::cleanupTestCase()
{
    if (game_ && game_->isRunning() && QTest::currentTestFailed())
        qWarning("Orca's last words: %s", qPrintable(reader_->spoken().mid(reader_->spoken().size() - 8).join(" | ")));
    game_.reset();
    reader_.reset();
    x_.reset();
}

QTEST_GUILESS_MAIN(OrcaSpeechTest)
#include "orca_speech_test.moc"
