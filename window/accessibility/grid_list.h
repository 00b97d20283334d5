// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The grid as a screen reader is given it: one list whose items are the fields
// of the rows in use, row after row, standing in the client area in place of
// the fields; a hidden row has no object in the reader's tree at all.
#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;
class QObject;

namespace quenlo::window {

class TShape;
class TStaticText;

// The window's client area, which holds the grid's squares and texts directly
// among the other controls; a reader is given the grid's list in their place.
class GridClientArea : public QWidget {
    Q_OBJECT
public:
    explicit GridClientArea(QWidget* window) : QWidget(window) {}
};

// Makes the field in row `row`, column `column` (from 0), drawn on `square`,
// an item of the list of its client area's grid; the list is made with the
// first field. Both must be children of a GridClientArea.
void addToGridList(TStaticText* field, TShape* square, int row, int column);
// The interface of the list that holds the field, or null for anything else.
QAccessibleInterface* gridListOf(QObject* field);
// For QAccessible::installFactory: the interfaces of the list and of the
// client area that holds it, null for anything else.
QAccessibleInterface* gridListFactory(const QString& className, QObject* object);

} // namespace quenlo::window
