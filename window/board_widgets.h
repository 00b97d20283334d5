// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Between the window's fields and the board model: a square's fill and a
// field's text are read into a board, and a board is painted back.
#pragma once

#include "puzzle/board.h"
#include "window/tfquenlo.h"

// Rows 0..5 as the squares and texts show them; a fill that is not yellow,
// red or lime reads as white.
Board readBoard(const ShapeMatrix& shapes, const TextMatrix& texts);

// Paints every field where `after` differs from `before`, so that nothing
// else on screen is touched.
void paintChanges(ShapeMatrix& shapes, TextMatrix& texts, const Board& before,
                  const Board& after);

// Paints rows 0..rows-1 of the board, every field.
void paintRows(ShapeMatrix& shapes, TextMatrix& texts, const Board& board, int rows);
