// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The scripts of play, with what each must leave on the board, for every
// driver that plays: the board model, the window under the mouse, and the
// window's accessible names. Each driver picks its own fields A and B
// (changeable, empty at the start) and G (given), plays the steps its own way
// and checks the three fields against the row.
//
// Steps: "A", "B", "G" click that field (the names driver through its press
// action); "a" clicks A with the mouse in every driver; a digit writes it;
// "C" Clear, "X" Clear all, "D" Done, "S" Show; "N4".."N6" New with that
// many rows. A script with New is played only by the names driver, whose
// fields lie in the last row of the five-row puzzle at start.
#pragma once

#include <QByteArrayView>
#include <QMetaType>
#include <QString>
#include <QTest>

#include <functional>

namespace scripts {

enum class Fill {
    White,
    Red,
    Lime,
    Yellow,
    Fresh,  // as New makes a field: given with its digit, or white and empty
    Hidden, // in a row a smaller New hides
};

// A field after the script. Its text: "" empty, a digit, "=" its solution
// digit, "g" the digit it was given at the start.
struct Shown {
    Fill fill;
    const char* text;
};

enum Driver { kModel = 1, kMouse = 2, kNames = 4, kEveryDriver = kModel | kMouse | kNames };

struct Script {
    const char* name;
    const char* steps;
    Shown a;
    Shown b;
    Shown g;
    char selected; // 'A', 'B' or '-' for none
    int drivers = kEveryDriver;
};

inline constexpr Shown kEmptyField{Fill::White, ""};
inline constexpr Shown kGiven{Fill::Yellow, "g"};
inline constexpr Shown kSelectedEmpty{Fill::Red, ""};
inline constexpr Shown kRevealed{Fill::Lime, "="};
inline constexpr Shown kFresh{Fill::Fresh, ""};
inline constexpr Shown kHidden{Fill::Hidden, ""};
constexpr Shown lime(const char* digit) { return {Fill::Lime, digit}; }
constexpr Shown red(const char* digit) { return {Fill::Red, digit}; }

inline constexpr Script kScripts[] = {
    {"nothing played", "", kEmptyField, kEmptyField, kGiven, '-'},
    {"click selects", "A", kSelectedEmpty, kEmptyField, kGiven, 'A'},
    {"mouse click selects", "a", kSelectedEmpty, kEmptyField, kGiven, 'A'},
    {"second click deselects", "A A", kEmptyField, kEmptyField, kGiven, '-'},
    {"mouse click, then click", "a A", kEmptyField, kEmptyField, kGiven, '-'},
    {"digit written", "A 7", lime("7"), kEmptyField, kGiven, 'A'},
    {"last digit wins", "A 3 5", lime("5"), kEmptyField, kGiven, 'A'},
    {"clear keeps the target", "A 3 C", kEmptyField, kEmptyField, kGiven, 'A'},
    {"digit after clear", "A 3 C 4", lime("4"), kEmptyField, kGiven, 'A'},
    {"written, selected, cleared", "A 7 A C", kEmptyField, kEmptyField, kGiven, 'A'},
    {"selection moves", "A 2 B", lime("2"), kSelectedEmpty, kGiven, 'B'},
    {"moving off a red field restores it", "A B", kEmptyField, kSelectedEmpty, kGiven, 'B'},
    {"written field reselected", "A 2 A", red("2"), kEmptyField, kGiven, 'A'},
    {"deselect with a digit", "A 2 A A", lime("2"), kEmptyField, kGiven, '-'},
    {"given clicked", "G", kEmptyField, kEmptyField, kGiven, '-'},
    {"given clicked, then a digit", "G 7", kEmptyField, kEmptyField, kGiven, '-'},
    {"given refuses, selection stays", "A G", kSelectedEmpty, kEmptyField, kGiven, 'A'},
    {"digit after given click", "A G 6", lime("6"), kEmptyField, kGiven, 'A'},
    {"digit without selection", "5", kEmptyField, kEmptyField, kGiven, '-'},
    {"clear without selection", "A 5 A A C", lime("5"), kEmptyField, kGiven, '-'},
    {"clear all", "A 5 X", kEmptyField, kEmptyField, kGiven, '-'},
    {"clear all deselects", "A 3 B X 7", kEmptyField, kEmptyField, kGiven, '-'},
    {"done deselects, red stays", "A D", kSelectedEmpty, kEmptyField, kGiven, '-'},
    {"written red stays red after done", "A 3 A D", red("3"), kEmptyField, kGiven, '-'},
    {"written, done", "A 3 D", lime("3"), kEmptyField, kGiven, '-'},
    {"digit after done does nothing", "A D 4", kSelectedEmpty, kEmptyField, kGiven, '-'},
    {"stale red restored by its digit", "A 8 A D A", lime("8"), kEmptyField, kGiven, '-'},
    {"stale red deselects", "A D A", kEmptyField, kEmptyField, kGiven, '-'},
    {"other field after done", "A D B", kSelectedEmpty, kSelectedEmpty, kGiven, 'B'},
    {"show after a red field", "A D S", kRevealed, kRevealed, kGiven, '-'},
    {"show over a written digit", "A 3 D S", kRevealed, kRevealed, kGiven, '-'},
    {"show leaves givens", "D S", kRevealed, kRevealed, kGiven, '-'},
    {"hidden after a smaller new", "N4", kHidden, kHidden, kHidden, '-', kNames},
    {"shown after a larger new", "N4 N6", kFresh, kFresh, kFresh, '-', kNames},
    {"same size new", "A 2 N5", kFresh, kFresh, kFresh, '-', kNames},
};

// The rows of a _data() function: one column "script" with each script that
// this driver plays.
inline void addScripts(Driver driver);

// What a driver does for each kind of step.
struct Moves {
    std::function<void(char field, bool byMouse)> click; // field 'A', 'B' or 'G'
    std::function<void(int digit)> digit;
    std::function<void(char button)> button; // 'C', 'X', 'D' or 'S'
    std::function<void(int rows)> newPuzzle; // only where the driver plays New
};

// Plays the steps, each by its move; a step that is none of the above stops the test.
inline void play(const QString& steps, const Moves& moves)
{
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const char first = step.at(0).toLatin1();
        if (step == QLatin1String("a"))
            moves.click('A', true);
        else if (step.size() == 1 && QByteArrayView("ABG").contains(first))
            moves.click(first, false);
        else if (step.size() == 1 && first >= '0' && first <= '9')
            moves.digit(first - '0');
        else if (step.size() == 1 && QByteArrayView("CXDS").contains(first))
            moves.button(first);
        else if (first == 'N' && moves.newPuzzle)
            moves.newPuzzle(step.mid(1).toInt());
        else
            qFatal("a step no driver plays: %s", qPrintable(step));
    }
}

} // namespace scripts

Q_DECLARE_METATYPE(scripts::Script)

inline void scripts::addScripts(Driver driver)
{
    QTest::addColumn<Script>("script");
    for (const Script& script : kScripts)
        if (script.drivers & driver)
            QTest::newRow(script.name) << script;
}
