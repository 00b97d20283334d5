// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The player's actions in random play: what a player can do, said as a player
// would say it. Each driver does them its own way (window_driver.h offscreen,
// the real-window rig's driver on the built game).
#pragma once

#include <QString>

struct Action {
    enum class Kind {
        FieldText, // a click on a field's text (also in hidden rows): at its centre,
                   // or at a point of it given by dx, dy
        FieldBand, // a click in the square's band above or below its text
        FieldRight, // a right-button click at the centre of a field's text
        Digit,     // the button "0".."9"
        Clear,
        ClearAll,
        Done,
        Show,
        New,       // Puzzle > New
        Size,      // Options > Puzzle size > "4 x 10".."6 x 10"
        Level,     // Options > Difficulty > "Level 1", "Level 2"
        About,     // Help > About
        Licence,   // Help > Source and copyright
        Website,   // Help > "Mindquarry" website
        Tab,       // the Tab key: the focus moves to the next button
        Space,     // the Space key: presses the button that has the focus
    };

    Kind kind = Kind::New;
    int row = 0;    // FieldText, FieldBand, FieldRight
    int column = 0; // FieldText, FieldBand, FieldRight
    bool atCentre = true; // FieldText
    int dx = 0;     // the point inside the square, from its top-left corner:
    int dy = 0;     // 10..49 on the text, 0..9 above it, 50..59 below it
    int value = 0;  // Digit: the digit; Size: rows; Level: the level

    static Action field(int row, int column) { return {Kind::FieldText, row, column}; }
    static Action fieldAt(int row, int column, int dx, int dy)
    {
        return {Kind::FieldText, row, column, false, dx, dy};
    }
    static Action band(int row, int column, int dx, int dy)
    {
        return {Kind::FieldBand, row, column, false, dx, dy};
    }
    static Action rightClick(int row, int column) { return {Kind::FieldRight, row, column}; }
    static Action digit(int d) { return {Kind::Digit, 0, 0, true, 0, 0, d}; }
    static Action size(int rows) { return {Kind::Size, 0, 0, true, 0, 0, rows}; }
    static Action level(int level) { return {Kind::Level, 0, 0, true, 0, 0, level}; }
    static Action simple(Kind kind) { return {kind}; }

    // For a developer reading a failure: "click the text of field (2, 7)".
    QString describe() const;
};
