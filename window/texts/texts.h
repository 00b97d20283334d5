// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Every text the player reads or hears, each written once here: in English,
// the source of every translation, and looked up in the player's language at
// each call.
#pragma once

#include <QString>

namespace quenlo::window::texts {

// The window's title, also the title of Done's verdict.
QString gameTitle();
// The caption over the rules, also the first line of About.
QString titleCaption();
// The two memos, line by line.
QString rules();
QString help();

QString clearButton();
QString clearAllButton();
QString doneButton();
QString showButton();

QString puzzleMenu();
QString newItem();
QString exitItem();
QString optionsMenu();
QString sizeMenu();
// "4 x 10" for 4 rows.
QString sizeItem(int rows);
QString levelMenu();
// "Level 1" for level 1.
QString levelItem(int level);
QString helpMenu();
QString copyrightItem();
QString websiteItem();
QString aboutItem();

QString solvedVerdict();
QString failedVerdict();
QString licenceTitle();
// The website's address goes into the note.
QString licenceNote(const QString& website);
QString aboutTitle();
QString about(const QString& version);

// A field as a screen reader names it: CONTENT first, then its place (from 1).
QString fieldName(const QString& content, int row, int column);
QString givenContent(const QString& digit);
QString emptyContent();
QString selectedContent(const QString& shown);
QString sumName(int column, const QString& sum);

// What a screen reader is told after the moves that change the whole board.
QString newPuzzleSpoken(int rows);
QString clearedAllSpoken();
QString solutionShownSpoken();

} // namespace quenlo::window::texts
