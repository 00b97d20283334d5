// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The Options, Help and Exit commands of the main menu.
#include "window/about_texts.h"
#include "window/message_texts.h"
#include "window/tfquenlo.h"

#include <QAction>

namespace {

const char* const kWebsite = QUENLO_WEBSITE;

} // namespace

QString licenceNoteText()
{
    // Three pieces, joined with nothing between them: one paragraph.
    return QStringLiteral("Quenlo is a logic puzzle that was found on the \"Mindquarry\" website "
                          "(%1), where it is listed under the name \"Quenlo\". ")
               .arg(QLatin1String(kWebsite))
        + QStringLiteral("It may have been invented by the author of that website, who may hold "
                         "the rights to the puzzle. ")
        + QStringLiteral("This program is free to use and to share, but the conditions that the "
                         "\"Mindquarry\" website sets for its puzzles may apply to the puzzle itself.");
}

QString aboutText()
{
    return kTitleText + QStringLiteral("\r\n")
        + QStringLiteral("Fill the grid with numbers between 0 and 9, accordingly to the Quenlo "
                         "game rules.\r\n\r\n")
        + QStringLiteral("Version %1, \u00A9 The Quenlo developers, December 2026.\r\n")
              .arg(QLatin1String(QUENLO_VERSION))
        + QStringLiteral("See also: Source and copyright.");
}

void TfQuenlo::mPuzzleExitClick(QObject*)
{
    close(); // as the close box does: no question, nothing saved
}

// The size and level items form no radio group: each handler sets every
// mark of its group, in menu order.
void TfQuenlo::checkOnly(std::initializer_list<QAction*> group, const QAction* chosen)
{
    for (QAction* item : group)
        item->setChecked(item == chosen);
}

void TfQuenlo::mOptionsSize4Click(QObject*)
{
    checkOnly({mOptionsSize4, mOptionsSize5, mOptionsSize6}, mOptionsSize4);
    iNewRows = 4;
}

void TfQuenlo::mOptionsSize5Click(QObject*)
{
    checkOnly({mOptionsSize4, mOptionsSize5, mOptionsSize6}, mOptionsSize5);
    iNewRows = 5;
}

void TfQuenlo::mOptionsSize6Click(QObject*)
{
    checkOnly({mOptionsSize4, mOptionsSize5, mOptionsSize6}, mOptionsSize6);
    iNewRows = 6;
}

void TfQuenlo::mOptionsLevel1Click(QObject*)
{
    checkOnly({mOptionsLevel1, mOptionsLevel2}, mOptionsLevel1);
    iNewLevel = 1;
}

void TfQuenlo::mOptionsLevel2Click(QObject*)
{
    checkOnly({mOptionsLevel1, mOptionsLevel2}, mOptionsLevel2);
    iNewLevel = 2;
}

void TfQuenlo::mHelpCopyrightClick(QObject*)
{
    seams_.showMessage(this, kLicenceTitle, licenceNoteText());
}

void TfQuenlo::mHelpWebsiteClick(QObject*)
{
    // Whether a browser could be started is not reported to the player.
    static_cast<void>(seams_.openUrl(QUrl(QString::fromLatin1(kWebsite))));
}

void TfQuenlo::mHelpAboutClick(QObject*)
{
    seams_.showMessage(this, kAboutTitle, aboutText());
}
