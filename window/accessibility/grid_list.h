// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The grid as a screen reader is given it: one list whose items are the fields,
// row after row, standing in the client area in place of the fields.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace quenlo::window {

class TStaticText;

// Makes the field in row `row`, column `column` (from 0) item row x 10 + column
// of the list of its parent's grid; the list is made with the first field.
void addToGridList(TStaticText* field, int row, int column);
// The interface of the list that holds the field, or null for anything else.
QAccessibleInterface* gridListOf(QObject* field);
// For QAccessible::installFactory: the interfaces of the list and of the
// client area that holds it, null for anything else.
QAccessibleInterface* gridListFactory(const QString& className, QObject* object);

} // namespace quenlo::window
