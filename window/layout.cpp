// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The window's fixed layout: every control with its place, font, colour and text.
// Positions are pixels in the client area below the menu bar.
#include "window/control_lookup.h"
#include "window/field_accessibility.h"
#include "window/field_colours.h"
#include "window/layout_geometry.h"
#include "window/message_texts.h"
#include "window/tfquenlo.h"
#include "window/tmemo.h"
#include "window/tshape.h"
#include "window/tstatictext.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>

namespace {

const QColor kCream{255, 251, 240};
// The field digits and the memo texts stand on fixed light fills, so they are
// fixed black too rather than the theme's text colour.
const QColor kInk{0, 0, 0};

const QStringList kRulesText{
    "Quenlo rules:",
    "",
    "1. In the grid fields, write the numbers from 0 to 9.",
    "2. In each row, each number must be written exactly once.",
    "3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.",
    "4. The sum of the numbers of a column must equal the corresponding sum in the last row.",
};

const QStringList kHelpText{
    "Quenlo application help:",
    "",
    "Click the field, where you want to place a number, then click a number button to write "
    "it into the selected field. Use the \"Clear\" button to clear the selected field.",
    "",
    "When you have written all your numbers, push the \"Done\" button to check the solution.",
};

struct ButtonSpec {
    QPushButton* TfQuenlo::*member = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr;
    QRect geometry;
};

const ButtonSpec kButtons[] = {
    {&TfQuenlo::bt0, "bt0", "0", layout::digitButton(0)},
    {&TfQuenlo::bt1, "bt1", "1", layout::digitButton(1)},
    {&TfQuenlo::bt2, "bt2", "2", layout::digitButton(2)},
    {&TfQuenlo::bt3, "bt3", "3", layout::digitButton(3)},
    {&TfQuenlo::bt4, "bt4", "4", layout::digitButton(4)},
    {&TfQuenlo::bt5, "bt5", "5", layout::digitButton(5)},
    {&TfQuenlo::bt6, "bt6", "6", layout::digitButton(6)},
    {&TfQuenlo::bt7, "bt7", "7", layout::digitButton(7)},
    {&TfQuenlo::bt8, "bt8", "8", layout::digitButton(8)},
    {&TfQuenlo::bt9, "bt9", "9", layout::digitButton(9)},
    {&TfQuenlo::btClear, "btClear", "Clear", layout::kClear},
    {&TfQuenlo::btClearAll, "btClearAll", "Clear all", layout::kClearAll},
    {&TfQuenlo::btDone, "btDone", "Done", layout::kDone},
    {&TfQuenlo::btShow, "btShow", "Show", layout::kShow},
};

QFont pixelFont(const QFont& base, int pixels, bool bold)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

TStaticText* makeText(QWidget* parent, const QString& name, const QRect& geometry,
                      const QString& caption, int fontPixels)
{
    auto* text = new TStaticText(parent);
    text->setObjectName(name);
    text->setGeometry(geometry);
    text->setText(caption);
    text->setFont(pixelFont(parent->font(), fontPixels, true));
    return text;
}

TMemo* makeMemo(QWidget* parent, const QString& name, const QRect& geometry,
               const QStringList& lines)
{
    auto* memo = new TMemo(lines.join('\n'), kCream, kInk, parent);
    memo->setObjectName(name);
    memo->setGeometry(geometry);
    return memo;
}

} // namespace

void TfQuenlo::buildLayout()
{
    setObjectName("fQuenlo");
    setWindowTitle(kGameTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(pixelFont(font(), layout::kFontPixels, false));

    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);
    buildMenu();

    StaticText1 = makeText(client, "StaticText1", layout::kTitle, kTitleText,
                           layout::kTitleFontPixels);
    edRules = makeMemo(client, "edRules", layout::kRules, kRulesText);
    edHelp = makeMemo(client, "edHelp", layout::kHelp, kHelpText);

    // Squares first, then their texts, so each text is drawn on top of its square.
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* square = new TShape(client);
            square->setObjectName(fieldName("shGrid", row, column));
            square->setGeometry(layout::square(row, column));
            auto* text = makeText(client, fieldName("laGrid", row, column),
                                  layout::fieldText(row, column), "1", layout::kDigitFontPixels);
            text->setTextColor(kInk);
            describeField(text, square, row, column);
        }
    }
    for (int column = 0; column < kColumns; ++column) {
        auto* sum = makeText(client, QStringLiteral("laSum%1").arg(column),
                             layout::sumText(column, layout::kGridRows), "1",
                             layout::kDigitFontPixels);
        sum->setLegibleTextColor(kSumBlue);
        describeSum(sum, column);
    }

    for (const ButtonSpec& spec : kButtons) {
        auto* button = new QPushButton(spec.caption, client);
        button->setObjectName(spec.name);
        button->setGeometry(spec.geometry);
        this->*spec.member = button;
    }
    btShow->setFocusPolicy(Qt::NoFocus);
    QWidget* tabOrder[] = {btDone, bt1, bt2, bt3, bt4, bt5, bt6, bt7,
                           bt8, bt9, btClear, btClearAll, bt0};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
    btDone->setFocus();

    // The window is sized by its client area; nothing is anchored, so resizing
    // the frame leaves every control where it is.
    client->resize(layout::kClientWidth, layout::kClientHeight);
    resize(layout::kClientWidth, mMenu->sizeHint().height() + layout::kClientHeight);
    move(layout::kWindowPosition);
}

void TfQuenlo::buildMenu()
{
    mMenu = menuBar();
    mMenu->setObjectName("mMenu");
    mMenu->setNativeMenuBar(false); // the menu belongs to the window's fixed layout
    auto menu = [](auto* owner, const char* name, const QString& title) {
        QMenu* submenu = owner->addMenu(title);
        submenu->setObjectName(name);
        return submenu;
    };
    auto item = [](QMenu* owner, const char* name, const QString& caption, bool checkable) {
        QAction* action = owner->addAction(caption);
        action->setObjectName(name);
        // Check marks are set by the handlers alone; the items form no group.
        action->setCheckable(checkable);
        return action;
    };
    mPuzzle = menu(mMenu, "mPuzzle", "Puzzle");
    mPuzzleNew = item(mPuzzle, "mPuzzleNew", "New", false);
    mPuzzleExit = item(mPuzzle, "mPuzzleExit", "Exit", false);

    mOptions = menu(mMenu, "mOptions", "Options");
    mOptionsSize = menu(mOptions, "mOptionsSize", "Puzzle size");
    mOptionsSize4 = item(mOptionsSize, "mOptionsSize4", "4 x 10", true);
    mOptionsSize5 = item(mOptionsSize, "mOptionsSize5", "5 x 10", true);
    mOptionsSize6 = item(mOptionsSize, "mOptionsSize6", "6 x 10", true);
    mOptionsLevel = menu(mOptions, "mOptionsLevel", "Difficulty");
    mOptionsLevel1 = item(mOptionsLevel, "mOptionsLevel1", "Level 1", true);
    mOptionsLevel2 = item(mOptionsLevel, "mOptionsLevel2", "Level 2", true);
    mOptionsSize5->setChecked(true);
    mOptionsLevel1->setChecked(true);

    mHelp = menu(mMenu, "mHelp", "Help");
    mHelpCopyright = item(mHelp, "mHelpCopyright", "Source and copyright", false);
    mHelpWebsite = item(mHelp, "mHelpWebsite", "\"Mindquarry\" website", false);
    MenuItem1 = mHelp->addSeparator();
    MenuItem1->setObjectName("MenuItem1");
    mHelpAbout = item(mHelp, "mHelpAbout", "About", false);
}
