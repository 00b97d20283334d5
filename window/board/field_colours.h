// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The fill of a field's square is the game's record of what the field is: the
// four fills and what each stands for. Header-only, so that the tests that
// watch the game from outside its process read the screen as the game does.
#pragma once

#include "puzzle/board.h"

#include <QColor>

#include <optional>

namespace quenlo::window {

inline const QColor kYellow{255, 255, 0};  // a given field
inline const QColor kRed{255, 0, 0};       // the selected field
inline const QColor kLime{0, 255, 0};      // a changeable field holding a digit
inline const QColor kWhite{255, 255, 255}; // an empty changeable field

// The blue of the sum texts, where it reads against the window's face.
inline const QColor kSumBlue{0, 0, 255};

// The fill a square's colour stands for, compared exactly (alpha too); none
// for a colour that is none of the four.
inline std::optional<puzzle::FieldState> fillOf(const QColor& colour)
{
    using puzzle::FieldState;
    if (colour == kYellow)
        return FieldState::Given;
    if (colour == kRed)
        return FieldState::Selected;
    if (colour == kLime)
        return FieldState::Written;
    if (colour == kWhite)
        return FieldState::Empty;
    return std::nullopt;
}

inline const QColor& colourOf(puzzle::FieldState fill)
{
    using puzzle::FieldState;
    switch (fill) {
    case FieldState::Given:
        return kYellow;
    case FieldState::Selected:
        return kRed;
    case FieldState::Written:
        return kLime;
    case FieldState::Empty:
        break;
    }
    return kWhite;
}

} // namespace quenlo::window
