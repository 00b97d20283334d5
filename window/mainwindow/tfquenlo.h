// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The Quenlo main window: its controls, the puzzle state and every event handler.
#pragma once

#include "puzzle/grid.h"
#include "puzzle/random_source.h"
#include "window/board/field_matrices.h"
#include "window/mainwindow/field_loops.h"
#include "window/mainwindow/seams.h"

#include <QMainWindow>

#include <array>
#include <initializer_list>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QuenloTestAccess;

namespace quenlo::window {

class TMemo;

class TfQuenlo : public QMainWindow {
    Q_OBJECT
    friend class ::QuenloTestAccess; // tests read the private puzzle state

public:
    explicit TfQuenlo(QWidget* parent = nullptr, Seams seams = Seams::production());
    ~TfQuenlo() override;

    // The controls, named as in the layout (each also carries its name as objectName).
    QMenuBar* mMenu = nullptr;
    QMenu* mPuzzle = nullptr;
    QAction* mPuzzleNew = nullptr;
    QAction* mPuzzleExit = nullptr;
    QMenu* mOptions = nullptr;
    QMenu* mOptionsSize = nullptr;
    QAction* mOptionsSize4 = nullptr;
    QAction* mOptionsSize5 = nullptr;
    QAction* mOptionsSize6 = nullptr;
    QMenu* mOptionsLevel = nullptr;
    QAction* mOptionsLevel1 = nullptr;
    QAction* mOptionsLevel2 = nullptr;
    QMenu* mHelp = nullptr;
    QAction* mHelpCopyright = nullptr;
    QAction* mHelpWebsite = nullptr;
    QAction* MenuItem1 = nullptr;
    QAction* mHelpAbout = nullptr;
    TStaticText* StaticText1 = nullptr;
#define QUENLO_DECLARE_FIELD(r, c) TShape* shGrid##r##c = nullptr; TStaticText* laGrid##r##c = nullptr;
    QUENLO_FOR_EACH_FIELD(QUENLO_DECLARE_FIELD)
#undef QUENLO_DECLARE_FIELD
#define QUENLO_DECLARE_SUM(c) TStaticText* laSum##c = nullptr;
    QUENLO_FOR_EACH_COLUMN(QUENLO_DECLARE_SUM)
#undef QUENLO_DECLARE_SUM
    TMemo* edHelp = nullptr;
    TMemo* edRules = nullptr;
    QPushButton* btDone = nullptr;
    QPushButton* btShow = nullptr;
    QPushButton* btClearAll = nullptr;
#define QUENLO_DECLARE_DIGIT_BUTTON(d) QPushButton* bt##d = nullptr;
    QUENLO_FOR_EACH_COLUMN(QUENLO_DECLARE_DIGIT_BUTTON)
#undef QUENLO_DECLARE_DIGIT_BUTTON
    QPushButton* btClear = nullptr;

public slots:
    // Each handler takes the object that raised the event and ignores it.
    void FormCreate(QObject* sender);
    void mPuzzleNewClick(QObject* sender);
    void mPuzzleExitClick(QObject* sender);
    void mOptionsSize4Click(QObject* sender);
    void mOptionsSize5Click(QObject* sender);
    void mOptionsSize6Click(QObject* sender);
    void mOptionsLevel1Click(QObject* sender);
    void mOptionsLevel2Click(QObject* sender);
    void mHelpCopyrightClick(QObject* sender);
    void mHelpWebsiteClick(QObject* sender);
    void mHelpAboutClick(QObject* sender);
    void btDoneClick(QObject* sender);
    void btShowClick(QObject* sender);
    void btClearAllClick(QObject* sender);
#define QUENLO_DECLARE_DIGIT_HANDLER(d) void bt##d##Click(QObject* sender);
    QUENLO_FOR_EACH_COLUMN(QUENLO_DECLARE_DIGIT_HANDLER)
#undef QUENLO_DECLARE_DIGIT_HANDLER
    void btClearClick(QObject* sender);
#define QUENLO_DECLARE_FIELD_HANDLER(r, c) void laGrid##r##c##Click(QObject* sender);
    QUENLO_FOR_EACH_FIELD(QUENLO_DECLARE_FIELD_HANDLER)
#undef QUENLO_DECLARE_FIELD_HANDLER

private:
    void buildLayout();
    void buildMenu();
    void bindHandlers();
    static void checkOnly(std::initializer_list<QAction*> group, const QAction* chosen);

    // The puzzle state.
    int iNewRows = 0;  // row count for the next puzzle (4..6)
    int iRows = 0;     // row count of the puzzle on screen
    int iNewLevel = 0; // level for the next puzzle (1, 2)
    int iLevel = 0;    // level of the puzzle on screen
    int iSelRow = 0;   // selected field, or -1 with iSelCol -1 for none
    int iSelCol = 0;
    puzzle::Grid aGrid{};      // the solution
    puzzle::ColumnSums aSums{};
    ShapeMatrix aShapes{};
    TextMatrix aLabels{};
    SumTextRow aSumLabels{};

    Seams seams_;
    std::optional<puzzle::RandomSource> random_; // seeded once, by FormCreate
};

// The one main window of the running program.
extern TfQuenlo* fQuenlo;

} // namespace quenlo::window
