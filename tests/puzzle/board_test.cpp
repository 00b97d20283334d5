// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The rules of play on the board model, without a window: selecting, writing,
// clearing, revealing, what the verdict reads, and a whole new puzzle.
#include "shared/expected.h"
#include "shared/oracles.h"
#include "shared/play_scripts.h"
#include "puzzle/board.h"
#include "puzzle/new_puzzle.h"
#include "puzzle/random_source.h"
#include "puzzle/verdict.h"

#include <QtTest>

using namespace quenlo::puzzle;

namespace {

// Fields of the fixture: A and B changeable, G given with its solution digit.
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

// A solution for Show: each row an ordering, G's digit where G stands.
Grid fixtureSolution()
{
    Grid solution{};
    for (int row = 0; row < kMaxRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            solution[row][column] = (3 * row + column) % kColumns;
    return solution;
}

PlayState fixture()
{
    PlayState play;
    at(play, kG) = {FieldState::Given, kGivenDigit};
    return play;
}

// Plays a script of the shared table on the model; "D" is what Done does to
// the play: it drops the selection and leaves every fill.
PlayState play(const QString& steps)
{
    PlayState state = fixture();
    scripts::play(steps, {
        [&state](char field, bool) {
            const At where = field == 'A' ? kA : field == 'B' ? kB : kG;
            state = clickField(state, where.row, where.column);
        },
        [&state](int digit) { state = enterDigit(state, digit); },
        [&state](char button) {
            if (button == 'C')
                state = clearEntry(state);
            else if (button == 'X')
                state = clearAll(state, kMaxRows);
            else if (button == 'D')
                state.selRow = state.selCol = -1;
            else
                state = reveal(state, kMaxRows, fixtureSolution());
        },
        {},
    });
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

// The field a row of the table expects at `where`.
BoardField expectedField(const scripts::Shown& shown, At where)
{
    using scripts::Fill;
    const QString text = QString::fromLatin1(shown.text);
    const int digit = text == "=" ? fixtureSolution()[where.row][where.column]
                      : text == "g" ? kGivenDigit
                      : text.isEmpty() ? kEmpty
                                       : text.toInt();
    switch (shown.fill) {
    case Fill::Red:
        return {FieldState::Selected, digit};
    case Fill::Lime:
        return {FieldState::Written, digit};
    case Fill::Yellow:
        return {FieldState::Given, digit};
    case Fill::White:
    case Fill::Fresh:
    case Fill::Hidden:
        break;
    }
    return {FieldState::Empty, digit};
}

constexpr int E = kEmpty;

} // namespace

class BoardTest : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void clearAllLeavesGivensAndHiddenRows();
    void revealRewritesEveryChangeableField();
    void makePuzzle_data();
    void makePuzzle();
};

void BoardTest::rules_data()
{
    scripts::addScripts(scripts::kModel);
}

void BoardTest::rules()
{
    QFETCH(scripts::Script, script);
    PlayState state = ::play(QString::fromLatin1(script.steps));

    QCOMPARE(at(state, kA), expectedField(script.a, kA));
    QCOMPARE(at(state, kB), expectedField(script.b, kB));
    QCOMPARE(at(state, kG), expectedField(script.g, kG));
    QCOMPARE(selectionName(state), QString(QChar::fromLatin1(script.selected)));
}

void BoardTest::clearAllLeavesGivensAndHiddenRows()
{
    PlayState state = fixture();
    for (int column = 0; column < kColumns; ++column) {
        state.board[3][column] = {FieldState::Written, column};
        state.board[4][column] = {FieldState::Selected, 9 - column};
    }
    at(state, kA) = {FieldState::Selected, 1};
    state.selRow = kA.row;
    state.selCol = kA.column;
    const Board before = state.board;

    const PlayState after = clearAll(state, 4);
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const BoardField& field = after.board[row][column];
            if (row >= 4 || before[row][column].state == FieldState::Given)
                QCOMPARE(field, before[row][column]);
            else
                QCOMPARE(field, BoardField{});
        }
    }
    QCOMPARE(selectionName(after), QString("-"));
}

void BoardTest::revealRewritesEveryChangeableField()
{
    const Grid solution = fixtureSolution();
    PlayState play{{}, 0, 0};
    Board& board = play.board;
    board[0][0] = {FieldState::Selected, E};
    board[0][1] = {FieldState::Written, (solution[0][1] + 1) % 10}; // a wrong digit
    board[0][2] = {FieldState::Written, solution[0][2]};            // the right one
    board[1][1] = {FieldState::Given, 4};
    board[5][3] = {FieldState::Written, 2}; // a hidden row

    const PlayState after = reveal(play, 5, solution);
    QCOMPARE(after.selRow, 0); // the selection stays
    QCOMPARE(after.selCol, 0);
    const Board& revealed = after.board;
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const BoardField& field = revealed[row][column];
            if (row >= 5 || board[row][column].state == FieldState::Given)
                QCOMPARE(field, board[row][column]);
            else
                QCOMPARE(field, (BoardField{FieldState::Written, solution[row][column]}));
        }
    }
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
        const Puzzle puzzle = quenlo::puzzle::makePuzzle(rows, level, random);
        const QString where = QStringLiteral("puzzle %1").arg(round);
        const QString problem = oracle::solutionProblem(puzzle.solution, rows, puzzle.sums);
        QVERIFY2(problem.isEmpty(), qPrintable(where + ": " + problem));
        QVERIFY2(isSolved(puzzle.solution, rows, puzzle.sums), qPrintable(where));
        for (int column = 0; column < kColumns; ++column) {
            int sum = 0;
            int givens = 0;
            for (int row = 0; row < kMaxRows; ++row) {
                const BoardField& field = puzzle.board[row][column];
                const bool given = field.state == FieldState::Given;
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
