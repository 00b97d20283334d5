// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The language the game speaks: its own catalogue, embedded in the program,
// and Qt's catalogue for the message boxes' buttons and the like, where the
// system has one installed.
#pragma once

#include <QString>
#include <QStringList>

namespace quenlo::window::texts {

// Takes the languages in the player's order of preference, as
// QLocale::uiLanguages() lists them ("de-DE", "fr", "C"), and installs the
// catalogues of the first one the game is translated into. English, C and
// POSIX end the search in English, the texts' own language, as does the end of
// the list. What an earlier call installed is taken out first. Returns the
// language's code, e.g. "de", "pt_BR" or "en". Regions read their language's
// catalogue, Portuguese of every region reads pt_BR, and Chinese is
// simplified Chinese (zh_CN) alone.
QString installTranslations(const QStringList& languages);

// The languages the game is translated into besides English, by code.
QStringList translatedLanguages();

} // namespace quenlo::window::texts
