// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The accessible face of a memo: its text with every line and character where
// the memo draws it, so that a screen reader's review of the window meets the
// lines in the order they stand on the screen.
#pragma once

namespace quenlo::window {

// Gives every memo its accessible face, once for the application. A memo's
// constructor already tells accessibility of its text cursor, which makes its
// interface when a reader is listening, so this is called before a memo is made.
void describeMemos();

} // namespace quenlo::window
