// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The accessible face of a memo: its text with every line and character where
// the memo draws it, so that a screen reader's review of the window meets the
// lines in the order they stand on the screen.
#pragma once

#include <QString>

namespace quenlo::window {

class TMemo;

// Gives the memo its accessible face; called before a reader first asks for it.
void describeMemo(TMemo* memo);
// The same for every memo made after it: a memo's constructor already tells
// accessibility of its text cursor, which makes its interface when a reader
// is listening, so the window calls this before it makes its memos.
void describeMemos();

} // namespace quenlo::window
