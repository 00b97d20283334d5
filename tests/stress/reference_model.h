// A small model of what the player sees: the selection, the fills and texts of
// the fields, the phase and the options, stepped beside the window in random
// play and compared with it after every action. It knows the rules of
// selecting, writing, clearing, checking and showing; the puzzle itself it
// takes from the window whenever New has made one.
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

    // The message box the last action should have shown, if any.
    const std::optional<Recorded::Message>& expectedMessage() const { return message_; }
    bool expectsUrl() const { return url_; }

    // Where the window differs from the model.
    QStringList compare(const Snapshot& s) const;

    Phase phase() const { return phase_; }

private:
    struct Field {
        Fill fill = Fill::White;
        QString text = QStringLiteral("1"); // the layout's caption, until New writes one
    };

    void select(int row, int column);
    void write(const QString& text);
    void restore(int row, int column);
    bool verdict() const;

    FieldArray<Field> fields_;
    Grid solution_{};
    ColumnSums sums_{};
    int newRows_ = 5;
    int newLevel_ = 1;
    int rows_ = 0;
    int level_ = 0;
    int selRow_ = -1;
    int selCol_ = -1;
    Phase phase_ = Phase::Solving;
    std::optional<Recorded::Message> message_;
    bool url_ = false;
};
