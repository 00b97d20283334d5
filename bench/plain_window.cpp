// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The yardstick for the game's start-up: a plain Qt Widgets window of the game's
// size with as many widgets of the same kinds at the same places (squares, texts,
// memos, buttons, the menu bar with its menus), but none of the game's own code.
// quenlo_plain_window [TEXTS]: with a file of texts (plain_window_texts.h) it
// shows those, the game's in a language; without, English stand-ins of the
// same lengths.
#include "plain_window_texts.h"
#include "window/mainwindow/layout_geometry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <initializer_list>
#include <utility>

using namespace quenlo::window;
using namespace quenlo::bench;

namespace {

constexpr int kShownRows = 5;

// The memos hold as much text as the game's, line by line (its rules and its
// help), so that laying out and drawing them costs alike: filler text of the
// same line lengths.
constexpr std::initializer_list<int> kRulesLines{13, 0, 53, 57, 75, 87};
constexpr std::initializer_list<int> kHelpLines{24, 0, 166, 0, 85};

QString filler(std::initializer_list<int> lengths)
{
    static const QString kWords = QStringLiteral(
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
        "incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud "
        "exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. ");
    QStringList lines;
    qsizetype at = 0;
    for (const int length : lengths) {
        QString line;
        while (line.size() < length) {
            line += kWords.at(at);
            at = (at + 1) % kWords.size();
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The texts of the file, or the stand-ins where there is none.
QStringList plainTexts(const char* path)
{
    QStringList texts{QStringLiteral("Quenlo"), QStringLiteral("Title"), filler(kRulesLines),
                      filler(kHelpLines)};
    for (int i = 0; i < 4; ++i)
        texts << QStringLiteral("Button");
    texts << QStringList{"Puzzle", "New", "Exit", "Options", "Puzzle size", "4 x 10", "5 x 10",
                         "6 x 10", "Difficulty", "Level 1", "Level 2", "Help",
                         "Source and copyright", "Website", "About"};
    if (!path)
        return texts;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    QStringList read =
        QString::fromUtf8(file.readAll()).split(QLatin1Char(kPlainTextEnd), Qt::SkipEmptyParts);
    if (read.size() != kPlainTextCount)
        qFatal("%s holds %d texts, not %d", path, int(read.size()), int(kPlainTextCount));
    return read;
}

QWidget* square(QWidget* parent, const QRect& geometry, const QColor& fill)
{
    auto* square = new QWidget(parent);
    square->setGeometry(geometry);
    square->setAutoFillBackground(true);
    QPalette palette = square->palette();
    palette.setColor(QPalette::Window, fill);
    square->setPalette(palette);
    return square;
}

QLabel* text(QWidget* parent, const QRect& geometry, const QString& caption, int pixels)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(pixels);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList texts = plainTexts(argc > 1 ? argv[1] : nullptr);
    QMainWindow window;
    window.setWindowTitle(texts[kWindowTitle]);
    QFont font = window.font();
    font.setPixelSize(layout::kFontPixels);
    window.setFont(font);
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

    QMenuBar* menuBar = window.menuBar();
    menuBar->setNativeMenuBar(false);
    QMenu* puzzle = menuBar->addMenu(texts[kPuzzleMenu]);
    puzzle->addAction(texts[kNewItem]);
    puzzle->addAction(texts[kExitItem]);
    QMenu* options = menuBar->addMenu(texts[kOptionsMenu]);
    QMenu* size = options->addMenu(texts[kSizeMenu]);
    for (const PlainText item : {kSize4, kSize5, kSize6})
        size->addAction(texts[item])->setCheckable(true);
    QMenu* level = options->addMenu(texts[kLevelMenu]);
    for (const PlainText item : {kLevel1, kLevel2})
        level->addAction(texts[item])->setCheckable(true);
    QMenu* help = menuBar->addMenu(texts[kHelpMenu]);
    help->addAction(texts[kCopyrightItem]);
    help->addAction(texts[kWebsiteItem]);
    help->addSeparator();
    help->addAction(texts[kAboutItem]);

    text(client, layout::kTitle, texts[kTitle], layout::kTitleFontPixels);
    for (const auto& [memo, shown] : {std::pair{layout::kRules, texts[kRules]},
                                      std::pair{layout::kHelp, texts[kHelp]}}) {
        auto* edit = new QPlainTextEdit(shown, client);
        edit->setGeometry(memo);
        edit->setReadOnly(true);
    }
    for (int row = 0; row < layout::kGridRows; ++row)
        for (int column = 0; column < layout::kGridColumns; ++column) {
            const bool shown = row < kShownRows;
            square(client, layout::square(row, column), (row + column) % 2 ? Qt::white : Qt::yellow)
                ->setVisible(shown);
            text(client, layout::fieldText(row, column), QStringLiteral("1"), layout::kDigitFontPixels)
                ->setVisible(shown);
        }
    for (int column = 0; column < layout::kGridColumns; ++column)
        text(client, layout::sumText(column, kShownRows), QStringLiteral("45"),
             layout::kDigitFontPixels);
    for (const auto& [place, caption] : {std::pair{layout::kClear, kClear},
                                         std::pair{layout::kClearAll, kClearAll},
                                         std::pair{layout::kDone, kDone},
                                         std::pair{layout::kShow, kShow}})
        (new QPushButton(texts[caption], client))->setGeometry(place);
    for (int digit = 0; digit <= 9; ++digit)
        (new QPushButton(QString::number(digit), client))->setGeometry(layout::digitButton(digit));

    client->resize(layout::kClientWidth, layout::kClientHeight);
    window.resize(layout::kClientWidth, menuBar->sizeHint().height() + layout::kClientHeight);
    window.move(layout::kWindowPosition);
    window.show();
    return QApplication::exec();
}
