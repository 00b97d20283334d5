// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The rules of play on the board model, without a window: selecting, writing,
// clearing, revealing, what the verdict reads, and a whole new puzzle.
#include "expected.h"
#include "puzzle/board.h"
#include "puzzle/new_puzzle.h"
#include "puzzle/random_source.h"
#include "puzzle/verdict.h"

#include <QtTest>

#include <algorithm>

Q_DECLARE_METATYPE(FieldFill)

namespace {

// Fields of the fixture: A and B changeable, G given.
struct At {
    int row;
    int column;
};
constexpr At kA{0, 0};
constexpr At kB{3, 9};
constexpr At kG{1, 4};
constexpr int kGivenDigit = 7;

BoardField& at(PlayState& play, At where)
{
    return play.board[where.row][where.column];
}

PlayState fixture()
{
    PlayState play;
    at(play, kG) = {FieldFill::Yellow, kGivenDigit};
    return play;
}

// Plays a script: "A", "B", "G" click that field, a digit writes it, "C"
// clears, "X" clears all, "D" is what Done does to the play: it drops the
// selection and leaves every fill.
PlayState play(const QString& script)
{
    PlayState state = fixture();
    for (const QString& step : script.split(' ', Qt::SkipEmptyParts)) {
        if (step == "A")
            state = selectField(state, kA.row, kA.column);
        else if (step == "B")
            state = selectField(state, kB.row, kB.column);
        else if (step == "G")
            state = selectField(state, kG.row, kG.column);
        else if (step == "C")
            state = clearField(state);
        else if (step == "X")
            state = clearAll(state, kMaxRows);
        else if (step == "D")
            state.selRow = state.selCol = -1;
        else
            state = writeNumber(state, step.toInt());
    }
    return state;
}

QString selectionName(const PlayState& play)
{
    if (play.selRow == kA.row && play.selCol == kA.column)
        return "A";
    if (play.selRow == kB.row && play.selCol == kB.column)
        return "B";
    return play.selRow == -1 && play.selCol == -1 ? "-" : "?";
}

bool isOrdering(std::array<int, kColumns> row)
{
    std::ranges::sort(row);
    for (int i = 0; i < kColumns; ++i) {
        if (row[i] != i)
            return false;
    }
    return true;
}

constexpr int E = kEmptyEntry;

} // namespace

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void clearAllLeavesGivensAndHiddenRows();
    void revealRewritesEveryChangeableField();
    void entriesAreTheDigits();
    void makePuzzle_data();
    void makePuzzle();
};

// Expected: A's and B's fill and digit, and the selection ("A", "B" or "-").
void BoardTest::rules_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<FieldFill>("fillA");
    QTest::addColumn<int>("digitA");
    QTest::addColumn<FieldFill>("fillB");
    QTest::addColumn<int>("digitB");
    QTest::addColumn<QString>("selected");

    using F = FieldFill;
    QTest::newRow("click selects") << "A" << F::Red << E << F::White << E << "A";
    QTest::newRow("second click deselects") << "A A" << F::White << E << F::White << E << "-";
    QTest::newRow("last digit wins") << "A 3 5" << F::Lime << 5 << F::White << E << "A";
    QTest::newRow("clear keeps the target") << "A 3 C" << F::White << E << F::White << E << "A";
    QTest::newRow("digit after clear") << "A 3 C 4" << F::Lime << 4 << F::White << E << "A";
    QTest::newRow("selection moves") << "A 2 B" << F::Lime << 2 << F::Red << E << "B";
    QTest::newRow("moving off a red field restores it") << "A B" << F::White << E << F::Red << E
                                                        << "B";
    QTest::newRow("written field reselected") << "A 2 A" << F::Red << 2 << F::White << E << "A";
    QTest::newRow("deselect with a digit") << "A 2 A A" << F::Lime << 2 << F::White << E << "-";
    QTest::newRow("given refuses, selection stays") << "A G" << F::Red << E << F::White << E
                                                    << "A";
    QTest::newRow("digit after given click") << "A G 6" << F::Lime << 6 << F::White << E << "A";
    QTest::newRow("digit without selection") << "5" << F::White << E << F::White << E << "-";
    QTest::newRow("clear without selection") << "A 5 A A C" << F::Lime << 5 << F::White << E
                                             << "-";
    QTest::newRow("clear all deselects") << "A 3 B X 7" << F::White << E << F::White << E << "-";
    QTest::newRow("after done, red stays") << "A D 4" << F::Red << E << F::White << E << "-";
    QTest::newRow("stale red restored by its digit") << "A 8 A D A" << F::Lime << 8 << F::White
                                                     << E << "-";
    QTest::newRow("stale red deselects") << "A D A" << F::White << E << F::White << E << "-";
    QTest::newRow("other field after done") << "A D B" << F::Red << E << F::Red << E << "B";
}

void BoardTest::rules()
{
    QFETCH(QString, script);
    PlayState state = ::play(script);

    QTEST(at(state, kA).fill, "fillA");
    QTEST(at(state, kA).digit, "digitA");
    QTEST(at(state, kB).fill, "fillB");
    QTEST(at(state, kB).digit, "digitB");
    QTEST(selectionName(state), "selected");
    const BoardField given{FieldFill::Yellow, kGivenDigit};
    QCOMPARE(at(state, kG), given);
}

void BoardTest::clearAllLeavesGivensAndHiddenRows()
{
    PlayState state = fixture();
    for (int column = 0; column < kColumns; ++column) {
        state.board[3][column] = {FieldFill::Lime, column};
        state.board[4][column] = {FieldFill::Red, 9 - column};
    }
    at(state, kA) = {FieldFill::Red, 1};
    state.selRow = kA.row;
    state.selCol = kA.column;
    const Board before = state.board;

    const PlayState after = clearAll(state, 4);
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const BoardField& field = after.board[row][column];
            if (row >= 4 || before[row][column].fill == FieldFill::Yellow)
                QCOMPARE(field, before[row][column]);
            else
                QCOMPARE(field, BoardField{});
        }
    }
    QCOMPARE(selectionName(after), QString("-"));
}

void BoardTest::revealRewritesEveryChangeableField()
{
    Grid solution{};
    for (int row = 0; row < kMaxRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            solution[row][column] = (3 * row + column) % kColumns;
    Board board{};
    board[0][0] = {FieldFill::Red, E};
    board[0][1] = {FieldFill::Lime, (solution[0][1] + 1) % 10}; // a wrong digit
    board[0][2] = {FieldFill::Lime, solution[0][2]};            // the right one
    board[1][1] = {FieldFill::Yellow, 4};
    board[5][3] = {FieldFill::Lime, 2}; // a hidden row

    const Board revealed = reveal(board, 5, solution);
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const BoardField& field = revealed[row][column];
            if (row >= 5 || board[row][column].fill == FieldFill::Yellow)
                QCOMPARE(field, board[row][column]);
            else
                QCOMPARE(field, (BoardField{FieldFill::Lime, solution[row][column]}));
        }
    }
}

void BoardTest::entriesAreTheDigits()
{
    Board board{};
    board[0][0] = {FieldFill::Yellow, 3};
    board[0][1] = {FieldFill::Lime, 0};
    board[2][9] = {FieldFill::Red, 8}; // a red field is read like any other
    board[4][5] = {FieldFill::Lime, 6}; // beyond the rows read
    const Grid entries = entriesOf(board, 4);
    QCOMPARE(entries[0][0], 3);
    QCOMPARE(entries[0][1], 0);
    QCOMPARE(entries[0][2], E);
    QCOMPARE(entries[2][9], 8);
    QCOMPARE(entries[4][5], 0);
}

void BoardTest::makePuzzle_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("level");
    for (int rows = 4; rows <= kMaxRows; ++rows)
        for (int level = 1; level <= 2; ++level)
            QTest::addRow("%d rows, level %d", rows, level) << rows << level;
}

// Over many puzzles: a valid solution with its sums, givens yellow with the
// solution's digit, the other fields white and empty, the rows beyond the
// puzzle untouched, and every count of givens of the range turning up.
void BoardTest::makePuzzle()
{
    QFETCH(int, rows);
    QFETCH(int, level);
    const expected::GivenRange range = expected::givensPerColumn(rows, level);

    RandomSource random(static_cast<std::uint64_t>(rows * 10 + level));
    QList<int> counts;
    for (int round = 0; round < 40; ++round) {
        const Puzzle puzzle = ::makePuzzle(rows, level, random);
        const QString where = QStringLiteral("puzzle %1").arg(round);
        for (int row = 0; row < rows; ++row)
            QVERIFY2(isOrdering(puzzle.solution[row]), qPrintable(where));
        QVERIFY2(isSolved(puzzle.solution, rows, puzzle.sums), qPrintable(where));
        for (int column = 0; column < kColumns; ++column) {
            int sum = 0;
            int givens = 0;
            for (int row = 0; row < kMaxRows; ++row) {
                const BoardField& field = puzzle.board[row][column];
                const bool given = field.fill == FieldFill::Yellow;
                if (row >= rows)
                    QCOMPARE(field, BoardField{});
                else if (given)
                    QCOMPARE(field.digit, puzzle.solution[row][column]);
                else
                    QCOMPARE(field, BoardField{});
                sum += row < rows ? puzzle.solution[row][column] : 0;
                givens += given ? 1 : 0;
            }
            QCOMPARE(puzzle.sums[column], sum);
            QVERIFY2(givens >= range.minimum && givens <= range.maximum, qPrintable(where));
            counts << givens;
        }
    }
    for (int n = range.minimum; n <= range.maximum; ++n)
        QVERIFY2(counts.contains(n), qPrintable(QStringLiteral("never %1 givens").arg(n)));
}

QTEST_GUILESS_MAIN(BoardTest)
#include "board_test.moc"
