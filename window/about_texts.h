// The texts of the Help menu's two messages.
#pragma once

#include <QString>

QString licenceNoteText();
QString aboutText();
