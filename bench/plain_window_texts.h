// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The texts the plain window shows in place of the game's, in one language:
// the start-up benchmark writes them from the game's catalogue into a file,
// in this order, each ended by a form feed (no text holds one), and the plain
// window reads them from there, so that both draw the same words in the same
// fonts while the plain window runs none of the game's code.
#pragma once

namespace quenlo::bench {

enum PlainText {
    kWindowTitle,
    kTitle,
    kRules,
    kHelp,
    kClear,
    kClearAll,
    kDone,
    kShow,
    kPuzzleMenu,
    kNewItem,
    kExitItem,
    kOptionsMenu,
    kSizeMenu,
    kSize4,
    kSize5,
    kSize6,
    kLevelMenu,
    kLevel1,
    kLevel2,
    kHelpMenu,
    kCopyrightItem,
    kWebsiteItem,
    kAboutItem,
    kPlainTextCount
};

inline constexpr char kPlainTextEnd = '\f';

} // namespace quenlo::bench
