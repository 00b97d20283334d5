// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Between the window's fields and the board model: a square's fill and a
// field's text are read into a board, a rule is applied, and what it changed
// is painted back. The one place that reads and writes a field's widgets, for
// the window's handlers and its accessible names.
#pragma once

#include "puzzle/board.h"
#include "window/board/field_matrices.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>

namespace quenlo::window {

// A field's text is empty or one digit, so plain decimal conversion reads it.
int digitOf(const QString& text);

// What a field is, from its square's colour and its text. A colour that is
// none of the four fills reads as white: the rules then treat the field as
// empty and changeable, as the handlers compare only with yellow and red.
puzzle::BoardField fieldOf(const QColor& square, const QString& text);

using PlayRule = std::function<puzzle::PlayState(puzzle::PlayState)>;

// Which fields a rule changed, by row and column.
using ChangedFields =
    std::array<std::array<bool, puzzle::kColumns>, puzzle::kMaxRows>;

// Reads rows 0..5 and the selection into the model, applies the rule, paints
// every field the rule changed (nothing else on screen is touched) and copies
// the selection back. The matrices stay as they are; their widgets change.
// Returns the fields it changed, so that a screen reader can be told of them.
ChangedFields playOnFields(const ShapeMatrix& shapes, const TextMatrix& texts, int& selRow,
                           int& selCol, const PlayRule& rule);

// Paints rows 0..rows-1 of the board, every field.
void paintRows(const ShapeMatrix& shapes, const TextMatrix& texts,
               const puzzle::Board& board, int rows);

// Rows 0..5 as the squares and texts show them.
puzzle::Board readBoard(const ShapeMatrix& shapes, const TextMatrix& texts);

// The digits of rows 0..rows-1 as their texts show them, kEmpty where a text is
// empty; the fills play no part. The rows below stay 0.
puzzle::Grid readEntries(const TextMatrix& texts, int rows);

} // namespace quenlo::window
