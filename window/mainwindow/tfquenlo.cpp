// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/mainwindow/tfquenlo.h"

#include "window/mainwindow/control_lookup.h"
#include "window/widgets/tshape.h"
#include "window/widgets/tstatictext.h"

#include <QAction>
#include <QPushButton>

namespace quenlo::window {

TfQuenlo* fQuenlo = nullptr;

TfQuenlo::TfQuenlo(QWidget* parent, Seams seams) : QMainWindow(parent), seams_(std::move(seams))
{
    buildLayout();
    bindHandlers();
    FormCreate(this); // the creation event: controls built, window not yet shown
}

TfQuenlo::~TfQuenlo() = default;

void TfQuenlo::bindHandlers()
{
    // Each event goes to the one handler of its control's name. A button's and
    // an action's signal do not name their sender, so a lambda adds it.
    auto bind = [this](auto* control, auto signal, void (TfQuenlo::*handler)(QObject*)) {
        connect(control, signal, this, [this, control, handler] { (this->*handler)(control); });
    };
    bind(mPuzzleNew, &QAction::triggered, &TfQuenlo::mPuzzleNewClick);
    bind(mPuzzleExit, &QAction::triggered, &TfQuenlo::mPuzzleExitClick);
    bind(mOptionsSize4, &QAction::triggered, &TfQuenlo::mOptionsSize4Click);
    bind(mOptionsSize5, &QAction::triggered, &TfQuenlo::mOptionsSize5Click);
    bind(mOptionsSize6, &QAction::triggered, &TfQuenlo::mOptionsSize6Click);
    bind(mOptionsLevel1, &QAction::triggered, &TfQuenlo::mOptionsLevel1Click);
    bind(mOptionsLevel2, &QAction::triggered, &TfQuenlo::mOptionsLevel2Click);
    bind(mHelpCopyright, &QAction::triggered, &TfQuenlo::mHelpCopyrightClick);
    bind(mHelpWebsite, &QAction::triggered, &TfQuenlo::mHelpWebsiteClick);
    bind(mHelpAbout, &QAction::triggered, &TfQuenlo::mHelpAboutClick);
    bind(btDone, &QPushButton::clicked, &TfQuenlo::btDoneClick);
    bind(btShow, &QPushButton::clicked, &TfQuenlo::btShowClick);
    bind(btClearAll, &QPushButton::clicked, &TfQuenlo::btClearAllClick);
    bind(btClear, &QPushButton::clicked, &TfQuenlo::btClearClick);
#define QUENLO_BIND_DIGIT(d) bind(bt##d, &QPushButton::clicked, &TfQuenlo::bt##d##Click);
    QUENLO_FOR_EACH_COLUMN(QUENLO_BIND_DIGIT)
#undef QUENLO_BIND_DIGIT
#define QUENLO_BIND_FIELD(r, c) connect(laGrid##r##c, &TStaticText::clicked, this, &TfQuenlo::laGrid##r##c##Click);
    QUENLO_FOR_EACH_FIELD(QUENLO_BIND_FIELD)
#undef QUENLO_BIND_FIELD
}

void TfQuenlo::FormCreate(QObject*)
{
    for (int row = 0; row < puzzle::kMaxRows; ++row)
        for (int column = 0; column < puzzle::kColumns; ++column)
            aShapes[row][column] = requireChild<TShape>(this, fieldControlName("shGrid", row, column));
    for (int row = 0; row < puzzle::kMaxRows; ++row)
        for (int column = 0; column < puzzle::kColumns; ++column)
            aLabels[row][column] = requireChild<TStaticText>(this, fieldControlName("laGrid", row, column));
    for (int column = 0; column < puzzle::kColumns; ++column)
        aSumLabels[column] = requireChild<TStaticText>(this, QStringLiteral("laSum%1").arg(column));

    random_.emplace(seams_.seed()); // the run's only seeding

    iNewRows = 5;
    iNewLevel = 1;
    iSelRow = -1;
    iSelCol = -1;

    mPuzzleNew->trigger(); // runs New, as choosing Puzzle > New would
}

} // namespace quenlo::window
