// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The fill of a field's square is the game's record of what the field is.
#pragma once

#include <QColor>

inline const QColor kYellow{255, 255, 0};  // a given field
inline const QColor kRed{255, 0, 0};       // the selected field
inline const QColor kLime{0, 255, 0};      // a changeable field holding a digit
inline const QColor kWhite{255, 255, 255}; // an empty changeable field
