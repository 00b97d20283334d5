// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The Options, Help and Exit commands of the main menu.
#include "window/mainwindow/tfquenlo.h"
#include "window/texts/texts.h"

#include <QAction>

namespace quenlo::window {

namespace {

const char* const kWebsite = QUENLO_WEBSITE;

} // namespace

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
    seams_.showMessage(this, texts::licenceTitle(), texts::licenceNote(QLatin1String(kWebsite)));
}

void TfQuenlo::mHelpWebsiteClick(QObject*)
{
    // Whether a browser could be started is not reported to the player.
    static_cast<void>(seams_.openUrl(QUrl(QString::fromLatin1(kWebsite))));
}

void TfQuenlo::mHelpAboutClick(QObject*)
{
    seams_.showMessage(this, texts::aboutTitle(), texts::about(QLatin1String(QUENLO_VERSION)));
}

} // namespace quenlo::window
