// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The window's title and the titles and texts of its message boxes, each
// written once here.
#pragma once

#include <QString>

// The caption over the rules, also the first line of About.
inline const QString kTitleText = QStringLiteral("Logic game: Quenlo.");
// The window's title, also the title of Done's verdict.
inline const QString kGameTitle = QStringLiteral("Quenlo");
inline const QString kSolvedText = QStringLiteral("You have successfully solved this Quenlo puzzle!");
inline const QString kFailedText =
    QStringLiteral("Sorry. Your numbers are no valid solution of this Quenlo puzzle !");
inline const QString kLicenceTitle = QStringLiteral("Quenlo licence");
inline const QString kAboutTitle = QStringLiteral("About \"Quenlo\"");
