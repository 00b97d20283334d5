// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The 60 grid fields by row and column, for declaring and binding the controls
// and handlers that carry the two digits in their names (shGrid37, laGrid37Click).
#pragma once

#define QUENLO_FIELD_ROW(X, r) \
    X(r, 0) X(r, 1) X(r, 2) X(r, 3) X(r, 4) X(r, 5) X(r, 6) X(r, 7) X(r, 8) X(r, 9)

#define QUENLO_FOR_EACH_FIELD(X) \
    QUENLO_FIELD_ROW(X, 0) QUENLO_FIELD_ROW(X, 1) QUENLO_FIELD_ROW(X, 2) \
    QUENLO_FIELD_ROW(X, 3) QUENLO_FIELD_ROW(X, 4) QUENLO_FIELD_ROW(X, 5)

#define QUENLO_FOR_EACH_COLUMN(X) X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9)
