// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/texts/texts.h"

#include <QCoreApplication>
#include <QStringList>

namespace quenlo::window::texts {

// The texts are grouped for the translator by where they stand: the layout's
// captions, the memos, the menu, the message boxes, what a screen reader says.

QString gameTitle()
{
    return QCoreApplication::translate("Layout", "Quenlo", "the game's name");
}

QString titleCaption()
{
    return QCoreApplication::translate("Layout", "Logic game: Quenlo.");
}

QString rules()
{
    return QStringList{
        QCoreApplication::translate("Memos", "Quenlo rules:"),
        QString(),
        QCoreApplication::translate("Memos", "1. In the grid fields, write the numbers from 0 to 9."),
        QCoreApplication::translate("Memos", "2. In each row, each number must be written exactly once."),
        QCoreApplication::translate(
            "Memos", "3. Same numbers must not be adjacent, neither orthogonally, nor diagonally."),
        QCoreApplication::translate(
            "Memos",
            "4. The sum of the numbers of a column must equal the corresponding sum in the last row."),
    }.join(QLatin1Char('\n'));
}

QString help()
{
    return QStringList{
        QCoreApplication::translate("Memos", "Quenlo application help:"),
        QString(),
        QCoreApplication::translate(
            "Memos",
            "Click the field, where you want to place a number, then click a number button to write "
            "it into the selected field. Use the \"Clear\" button to clear the selected field."),
        QString(),
        QCoreApplication::translate(
            "Memos", "When you have written all your numbers, push the \"Done\" button to check the "
                     "solution."),
    }.join(QLatin1Char('\n'));
}

QString clearButton()
{
    return QCoreApplication::translate("Layout", "Clear", "button: empties the selected field");
}

QString clearAllButton()
{
    return QCoreApplication::translate("Layout", "Clear all", "button: empties every field you wrote");
}

QString doneButton()
{
    return QCoreApplication::translate("Layout", "Done", "button: checks your grid");
}

QString showButton()
{
    return QCoreApplication::translate("Layout", "Show", "button: shows the solution");
}

QString puzzleMenu()
{
    return QCoreApplication::translate("Menu", "Puzzle");
}

QString newItem()
{
    return QCoreApplication::translate("Menu", "New", "Puzzle > New: starts a new puzzle");
}

QString exitItem()
{
    return QCoreApplication::translate("Menu", "Exit");
}

QString optionsMenu()
{
    return QCoreApplication::translate("Menu", "Options");
}

QString sizeMenu()
{
    return QCoreApplication::translate("Menu", "Puzzle size");
}

QString sizeItem(int rows)
{
    return QCoreApplication::translate("Menu", "%1 x 10", "rows by columns").arg(rows);
}

QString levelMenu()
{
    return QCoreApplication::translate("Menu", "Difficulty");
}

QString levelItem(int level)
{
    return QCoreApplication::translate("Menu", "Level %1").arg(level);
}

QString helpMenu()
{
    return QCoreApplication::translate("Menu", "Help");
}

QString copyrightItem()
{
    return QCoreApplication::translate("Menu", "Source and copyright");
}

QString websiteItem()
{
    return QCoreApplication::translate("Menu", "\"Mindquarry\" website", "Mindquarry is a name");
}

QString aboutItem()
{
    return QCoreApplication::translate("Menu", "About");
}

QString solvedVerdict()
{
    return QCoreApplication::translate("Messages", "You have successfully solved this Quenlo puzzle!");
}

QString failedVerdict()
{
    return QCoreApplication::translate(
        "Messages", "Sorry. Your numbers are no valid solution of this Quenlo puzzle !");
}

QString licenceTitle()
{
    return QCoreApplication::translate("Messages", "Quenlo licence");
}

QString licenceNote(const QString& website)
{
    // Three sentences, joined with nothing between them: one paragraph.
    return QCoreApplication::translate("Messages",
                                       "Quenlo is a logic puzzle that was found on the \"Mindquarry\" "
                                       "website (%1), where it is listed under the name \"Quenlo\". ")
               .arg(website)
        + QCoreApplication::translate("Messages",
                                      "It may have been invented by the author of that website, who "
                                      "may hold the rights to the puzzle. ")
        + QCoreApplication::translate("Messages",
                                      "This program is free to use and to share, but the conditions "
                                      "that the \"Mindquarry\" website sets for its puzzles may apply "
                                      "to the puzzle itself.");
}

QString aboutTitle()
{
    return QCoreApplication::translate("Messages", "About \"Quenlo\"");
}

QString about(const QString& version)
{
    // The box shows CR LF as a line break.
    return titleCaption() + QStringLiteral("\r\n")
        + QCoreApplication::translate("Messages",
                                      "Fill the grid with numbers between 0 and 9, accordingly to the "
                                      "Quenlo game rules.")
        + QStringLiteral("\r\n\r\n")
        + QCoreApplication::translate("Messages",
                                      "Version %1, © The Quenlo developers, December 2026.")
              .arg(version)
        + QStringLiteral("\r\n")
        + QCoreApplication::translate("Messages", "See also: Source and copyright.");
}

QString fieldName(const QString& content, int row, int column)
{
    return QCoreApplication::translate("Speech", "%1, row %2, column %3",
                                       "a field: what it shows, then its place")
        .arg(content)
        .arg(row)
        .arg(column);
}

QString givenContent(const QString& digit)
{
    return QCoreApplication::translate("Speech", "given %1", "a field the puzzle shows: its digit")
        .arg(digit);
}

QString emptyContent()
{
    return QCoreApplication::translate("Speech", "empty", "a field without a digit");
}

QString selectedContent(const QString& shown)
{
    return QCoreApplication::translate("Speech", "%1, selected", "the selected field: its digit or empty")
        .arg(shown);
}

QString sumName(int column, const QString& sum)
{
    return QCoreApplication::translate("Speech", "Column %1 sum: %2").arg(column).arg(sum);
}

QString newPuzzleSpoken(int rows)
{
    return QCoreApplication::translate("Speech", "New puzzle shown, %1 rows").arg(rows);
}

QString clearedAllSpoken()
{
    return QCoreApplication::translate("Speech", "Every field you wrote is cleared");
}

QString solutionShownSpoken()
{
    return QCoreApplication::translate("Speech", "The solution is shown");
}

} // namespace quenlo::window::texts
