// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Everything of the window that random play compares, read at one moment.
// What the screen shows every driver reads; a window inside the test's own
// process also shows its state, its texts and its keyboard focus.
#pragma once

#include "puzzle/grid.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>

// The stress tests speak of the grid in the rules' terms.
using quenlo::puzzle::ColumnSums;
using quenlo::puzzle::Grid;
using quenlo::puzzle::kColumns;
using quenlo::puzzle::kMaxRows;

// The four fills a field may show, anything else it must never show, and the
// fill of a hidden field that the driver cannot see.
enum class Fill { White, Red, Lime, Yellow, Other, Unseen };

// What a square's colour shows, as the game itself reads it (window/board/field_colours.h).
Fill shownFill(const QColor& colour);
QString fillName(Fill fill);

// The phase of the puzzle on screen, as its three buttons show it.
enum class Phase { Solving, Solved, Failed, Revealed };

QString phaseName(Phase phase);

template <class T>
using FieldArray = std::array<std::array<T, kColumns>, kMaxRows>;

// A message box that an action opened; its text only where the driver can read it.
struct ShownBox {
    QString title;
    std::optional<QString> text;
};

// What a window in the test's own process shows besides the screen.
struct WindowState {
    int newRows = 0;
    int newLevel = 0;
    int level = 0;
    int selRow = 0;
    int selCol = 0;
    Grid grid{};
    ColumnSums sums{};

    FieldArray<QString> texts;
    FieldArray<bool> textShown{};
    std::array<QString, kColumns> sumTexts;

    bool doneEnabled = false;
    bool clearAllEnabled = false;
    std::array<bool, 3> sizeChecked{};  // "4 x 10", "5 x 10", "6 x 10"
    std::array<bool, 2> levelChecked{}; // "Level 1", "Level 2"
    bool windowShown = false;
    QString focus;             // the name of the widget with the keyboard focus
    bool focusEnabled = false;
};

struct Snapshot {
    // The screen.
    int rows = 0;                     // of the puzzle on screen
    FieldArray<Fill> fills{};
    FieldArray<bool> squareShown{};
    FieldArray<std::optional<bool>> showsDigit{}; // whether a digit is drawn; none where unseen
    std::array<int, kColumns> sumTops{}; // the top of each sum text; -1 where none shows
    bool showEnabled = false;
    QList<ShownBox> boxes;            // the boxes the last action opened
    QList<QUrl> urls;                 // the addresses it handed to the browser

    std::optional<WindowState> window; // none for a game in another process
};
