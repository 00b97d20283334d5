// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The texts of the Help menu's two messages.
#pragma once

#include <QString>

QString licenceNoteText();
QString aboutText();
