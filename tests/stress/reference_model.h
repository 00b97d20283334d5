// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A small model of what the player sees: the selection, the fills and texts of
// the fields, the phase and the options, stepped beside the game in random
// play and compared with it after every action. It knows the rules of
// selecting, writing, clearing, checking and showing; the puzzle itself it
// takes from the game whenever New has made one: the whole solution from a
// window in the test's process, only the givens' places from a screen.
#pragma once

#include "play_action.h"
#include "play_snapshot.h"

#include <QStringList>

#include <optional>

class ReferenceModel {
public:
    ReferenceModel();

    // Takes the puzzle that New just made; the options become the puzzle's.
    void adoptPuzzle(const Snapshot& s);

    // Steps the model by one action other than New.
    void apply(const Action& action);

    // After Done on entries the model cannot judge (digits it has not seen),
    // the game's verdict as its buttons show it is taken over.
    bool verdictUnknown() const { return verdictUnknown_; }
    void takeVerdict(bool solved);

    // Whether the last action should have opened a box.
    bool expectedBox() const { return box_.has_value(); }

    // Where the game differs from the model.
    QStringList compare(const Snapshot& s) const;

    Phase phase() const { return phase_; }
    int level() const { return level_; }

private:
    struct Field {
        Fill fill = Fill::White;
        // The field's text; none for a digit the model has not seen.
        std::optional<QString> text = QStringLiteral("1"); // the layout's caption, until New writes one
        bool empty() const { return text && text->isEmpty(); }
    };
    enum class Verdict { Solved, Failed, Unknown };

    void select(int row, int column);
    void write(const QString& text);
    void restore(int row, int column);
    void clearAll();
    void done();
    void show();
    Verdict verdict() const;
    void compareFields(const Snapshot& s, QStringList& problems) const;
    void compareWindowState(const WindowState& w, QStringList& problems) const;
    void compareBoxes(const Snapshot& s, QStringList& problems) const;

    FieldArray<Field> fields_;
    std::optional<Grid> solution_;
    std::optional<ColumnSums> sums_;
    int newRows_ = 5;
    int newLevel_ = 1;
    int rows_ = 0;
    int level_ = 0;
    int selRow_ = -1;
    int selCol_ = -1;
    Phase phase_ = Phase::Solving;
    bool verdictUnknown_ = false;
    std::optional<ShownBox> box_; // the box the last action should have opened
    bool url_ = false;
};
