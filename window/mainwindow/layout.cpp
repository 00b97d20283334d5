// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The window's fixed layout: every control with its place, font, colour and text.
// Positions are pixels in the client area below the menu bar.
#include "window/accessibility/field_accessibility.h"
#include "window/accessibility/grid_list.h"
#include "window/accessibility/memo_accessibility.h"
#include "window/board/field_colours.h"
#include "window/mainwindow/control_lookup.h"
#include "window/mainwindow/layout_geometry.h"
#include "window/mainwindow/tfquenlo.h"
#include "window/texts/texts.h"
#include "window/widgets/tmemo.h"
#include "window/widgets/tshape.h"
#include "window/widgets/tstatictext.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace quenlo::window {

namespace {

const QColor kCream{255, 251, 240};
// The field digits and the memo texts stand on fixed light fills, so they are
// fixed black too rather than the theme's text colour.
const QColor kInk{0, 0, 0};

// A digit button's caption is its digit, in every language.
template <int digit>
QString digitCaption()
{
    return QString::number(digit);
}

// The members that hold the grid's controls, row after row, so that each
// control made in the loops below is kept where it is made.
#define QUENLO_SQUARE_MEMBER(r, c) &TfQuenlo::shGrid##r##c,
#define QUENLO_FIELD_TEXT_MEMBER(r, c) &TfQuenlo::laGrid##r##c,
#define QUENLO_SUM_MEMBER(c) &TfQuenlo::laSum##c,
constexpr TShape* TfQuenlo::*kSquareMembers[] = {QUENLO_FOR_EACH_FIELD(QUENLO_SQUARE_MEMBER)};
constexpr TStaticText* TfQuenlo::*kFieldTextMembers[] = {
    QUENLO_FOR_EACH_FIELD(QUENLO_FIELD_TEXT_MEMBER)};
constexpr TStaticText* TfQuenlo::*kSumMembers[] = {QUENLO_FOR_EACH_COLUMN(QUENLO_SUM_MEMBER)};
#undef QUENLO_SQUARE_MEMBER
#undef QUENLO_FIELD_TEXT_MEMBER
#undef QUENLO_SUM_MEMBER

struct ButtonSpec {
    QPushButton* TfQuenlo::*member = nullptr;
    const char* name = nullptr;
    QString (*caption)() = nullptr;
    QRect geometry;
};

const ButtonSpec kButtons[] = {
    {&TfQuenlo::bt0, "bt0", digitCaption<0>, layout::digitButton(0)},
    {&TfQuenlo::bt1, "bt1", digitCaption<1>, layout::digitButton(1)},
    {&TfQuenlo::bt2, "bt2", digitCaption<2>, layout::digitButton(2)},
    {&TfQuenlo::bt3, "bt3", digitCaption<3>, layout::digitButton(3)},
    {&TfQuenlo::bt4, "bt4", digitCaption<4>, layout::digitButton(4)},
    {&TfQuenlo::bt5, "bt5", digitCaption<5>, layout::digitButton(5)},
    {&TfQuenlo::bt6, "bt6", digitCaption<6>, layout::digitButton(6)},
    {&TfQuenlo::bt7, "bt7", digitCaption<7>, layout::digitButton(7)},
    {&TfQuenlo::bt8, "bt8", digitCaption<8>, layout::digitButton(8)},
    {&TfQuenlo::bt9, "bt9", digitCaption<9>, layout::digitButton(9)},
    {&TfQuenlo::btClear, "btClear", texts::clearButton, layout::kClear},
    {&TfQuenlo::btClearAll, "btClearAll", texts::clearAllButton, layout::kClearAll},
    {&TfQuenlo::btDone, "btDone", texts::doneButton, layout::kDone},
    {&TfQuenlo::btShow, "btShow", texts::showButton, layout::kShow},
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
               const QString& text)
{
    describeMemos();
    auto* memo = new TMemo(text, kCream, kInk, parent);
    memo->setObjectName(name);
    memo->setGeometry(geometry);
    memo->setLinePitch(layout::kMemoLinePitch, layout::kMemoBaseline);
    return memo;
}

} // namespace

void TfQuenlo::buildLayout()
{
    setObjectName("fQuenlo");
    setWindowTitle(texts::gameTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(pixelFont(font(), layout::kFontPixels, false));

    auto* client = new GridClientArea(this);
    client->setObjectName("client");
    setCentralWidget(client);
    buildMenu();

    StaticText1 = makeText(client, "StaticText1", layout::kTitle, texts::titleCaption(),
                           layout::kTitleFontPixels);
    edRules = makeMemo(client, "edRules", layout::kRules, texts::rules());
    edHelp = makeMemo(client, "edHelp", layout::kHelp, texts::help());

    // Squares first, then their texts, so each text is drawn on top of its square.
    for (int row = 0; row < puzzle::kMaxRows; ++row) {
        for (int column = 0; column < puzzle::kColumns; ++column) {
            auto* square = new TShape(client);
            square->setObjectName(fieldControlName("shGrid", row, column));
            square->setGeometry(layout::square(row, column));
            auto* text = makeText(client, fieldControlName("laGrid", row, column),
                                  layout::fieldText(row, column), "1", layout::kDigitFontPixels);
            text->setTextColor(kInk);
            describeField(text, square, row, column);
            const std::size_t field = row * puzzle::kColumns + column;
            this->*kSquareMembers[field] = square;
            this->*kFieldTextMembers[field] = text;
        }
    }
    for (int column = 0; column < puzzle::kColumns; ++column) {
        auto* sum = makeText(client, QStringLiteral("laSum%1").arg(column),
                             layout::sumText(column, layout::kGridRows), "1",
                             layout::kDigitFontPixels);
        sum->setLegibleTextColor(kSumBlue);
        describeSum(sum, column);
        this->*kSumMembers[column] = sum;
    }

    for (const ButtonSpec& spec : kButtons) {
        auto* button = new QPushButton(spec.caption(), client);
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
    mPuzzle = menu(mMenu, "mPuzzle", texts::puzzleMenu());
    mPuzzleNew = item(mPuzzle, "mPuzzleNew", texts::newItem(), false);
    mPuzzleExit = item(mPuzzle, "mPuzzleExit", texts::exitItem(), false);

    mOptions = menu(mMenu, "mOptions", texts::optionsMenu());
    mOptionsSize = menu(mOptions, "mOptionsSize", texts::sizeMenu());
    mOptionsSize4 = item(mOptionsSize, "mOptionsSize4", texts::sizeItem(4), true);
    mOptionsSize5 = item(mOptionsSize, "mOptionsSize5", texts::sizeItem(5), true);
    mOptionsSize6 = item(mOptionsSize, "mOptionsSize6", texts::sizeItem(6), true);
    mOptionsLevel = menu(mOptions, "mOptionsLevel", texts::levelMenu());
    mOptionsLevel1 = item(mOptionsLevel, "mOptionsLevel1", texts::levelItem(1), true);
    mOptionsLevel2 = item(mOptionsLevel, "mOptionsLevel2", texts::levelItem(2), true);
    mOptionsSize5->setChecked(true);
    mOptionsLevel1->setChecked(true);

    mHelp = menu(mMenu, "mHelp", texts::helpMenu());
    mHelpCopyright = item(mHelp, "mHelpCopyright", texts::copyrightItem(), false);
    mHelpWebsite = item(mHelp, "mHelpWebsite", texts::websiteItem(), false);
    MenuItem1 = mHelp->addSeparator();
    MenuItem1->setObjectName("MenuItem1");
    mHelpAbout = item(mHelp, "mHelpAbout", texts::aboutItem(), false);
}

} // namespace quenlo::window
