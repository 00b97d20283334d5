// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What a picture of the window shows beyond the rendering of its fonts, as lines
// of text: the title, the menus, and every control's kind, name, place, font
// size, state, the colours the game gives it and its text. The digits of the
// fields and sums are left out, as they change with every puzzle; the fills of
// the fields are named once, as the game defines them.
#pragma once

#include <QStringList>

namespace quenlo::window {
class TfQuenlo;
}

QStringList windowRecord(const quenlo::window::TfQuenlo& window);
