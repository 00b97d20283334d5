// The window's fixed layout: every control with its place, font, colour and text.
// Positions are pixels in the client area below the menu bar.
#include "window/control_lookup.h"
#include "window/tfquenlo.h"
#include "window/tshape.h"
#include "window/tstatictext.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

namespace {

constexpr int kFieldSize = 60;
constexpr int kGridLeft = 8;
constexpr int kGridTop = 224;
constexpr int kFieldTextInset = 10; // the field text leaves this band free above and below
constexpr int kSumTop = 592;
const QColor kCream{255, 251, 240};
const QColor kSumBlue{0, 0, 255};

const QStringList kRulesText{
    "Quenlo rules:",
    "",
    "1. In the grid fields, write the numbers from 0 to 9.",
    "2. In each row, each number must be written exactly once.",
    "3. Same numbers must not be adjacent, neither orthogonally, nor diagonally.",
    "4. The sum of the numbers of a row must equal the corresponding sum in the last row.",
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
    QPushButton* TfQuenlo::*member;
    const char* name;
    const char* caption;
    QRect geometry;
};

const ButtonSpec kButtons[] = {
    {&TfQuenlo::bt0, "bt0", "0", {624, 440, 31, 31}},
    {&TfQuenlo::bt1, "bt1", "1", {664, 440, 31, 31}},
    {&TfQuenlo::bt2, "bt2", "2", {702, 440, 31, 31}},
    {&TfQuenlo::bt3, "bt3", "3", {740, 440, 31, 31}},
    {&TfQuenlo::bt4, "bt4", "4", {778, 440, 31, 31}},
    {&TfQuenlo::bt5, "bt5", "5", {816, 440, 31, 31}},
    {&TfQuenlo::bt6, "bt6", "6", {854, 440, 31, 31}},
    {&TfQuenlo::bt7, "bt7", "7", {892, 440, 31, 31}},
    {&TfQuenlo::bt8, "bt8", "8", {930, 440, 31, 31}},
    {&TfQuenlo::bt9, "bt9", "9", {968, 440, 31, 31}},
    {&TfQuenlo::btClear, "btClear", "Clear", {1011, 440, 86, 31}},
    {&TfQuenlo::btClearAll, "btClearAll", "Clear all", {1003, 552, 94, 31}},
    {&TfQuenlo::btDone, "btDone", "Done", {882, 601, 94, 31}},
    {&TfQuenlo::btShow, "btShow", "Show", {1003, 601, 94, 31}},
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

QPlainTextEdit* makeMemo(QWidget* parent, const QString& name, const QRect& geometry,
                         const QStringList& lines)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setGeometry(geometry);
    memo->setPlainText(lines.join('\n'));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFocusPolicy(Qt::NoFocus);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, kCream);
    memo->setPalette(palette);
    return memo;
}

} // namespace

void TfQuenlo::buildLayout()
{
    setObjectName("fQuenlo");
    setWindowTitle("Quenlo");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(pixelFont(font(), 17, false));

    auto* client = new QWidget(this);
    client->setObjectName("client");
    setCentralWidget(client);
    buildMenu();

    StaticText1 = makeText(client, "StaticText1", {350, 6, 406, 30}, "Logic game: Quenlo.", 20);
    edRules = makeMemo(client, "edRules", {8, 51, 1089, 157}, kRulesText);
    edHelp = makeMemo(client, "edHelp", {624, 224, 473, 200}, kHelpText);

    // Squares first, then their texts, so each text is drawn on top of its square.
    for (int row = 0; row < kMaxRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int left = kGridLeft + kFieldSize * column;
            const int top = kGridTop + kFieldSize * row;
            auto* square = new TShape(client);
            square->setObjectName(fieldName("shGrid", row, column));
            square->setGeometry(left, top, kFieldSize, kFieldSize);
            makeText(client, fieldName("laGrid", row, column),
                     {left, top + kFieldTextInset, kFieldSize, kFieldSize - 2 * kFieldTextInset},
                     "1", 25);
        }
    }
    for (int column = 0; column < kColumns; ++column) {
        auto* sum = makeText(client, QStringLiteral("laSum%1").arg(column),
                             {kGridLeft + kFieldSize * column, kSumTop, kFieldSize, 40}, "1", 25);
        sum->setTextColor(kSumBlue);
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
    client->resize(1106, 639);
    resize(1106, mMenu->sizeHint().height() + 639);
    move(314, 8);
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
