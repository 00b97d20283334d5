// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The yardstick for the game's start-up: a plain Qt Widgets window of the game's
// size with as many widgets of the same kinds at the same places (squares, texts,
// memos, buttons, the menu bar with its menus), but none of the game's own code.
#include "window/mainwindow/layout_geometry.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include <initializer_list>
#include <utility>

using namespace quenlo::window;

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
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quenlo"));
    QFont font = window.font();
    font.setPixelSize(layout::kFontPixels);
    window.setFont(font);
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);

    QMenuBar* menuBar = window.menuBar();
    menuBar->setNativeMenuBar(false);
    QMenu* puzzle = menuBar->addMenu(QStringLiteral("Puzzle"));
    puzzle->addAction(QStringLiteral("New"));
    puzzle->addAction(QStringLiteral("Exit"));
    QMenu* options = menuBar->addMenu(QStringLiteral("Options"));
    QMenu* size = options->addMenu(QStringLiteral("Puzzle size"));
    for (const char* item : {"4 x 10", "5 x 10", "6 x 10"})
        size->addAction(QString::fromLatin1(item))->setCheckable(true);
    QMenu* level = options->addMenu(QStringLiteral("Difficulty"));
    for (const char* item : {"Level 1", "Level 2"})
        level->addAction(QString::fromLatin1(item))->setCheckable(true);
    QMenu* help = menuBar->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Source and copyright"));
    help->addAction(QStringLiteral("Website"));
    help->addSeparator();
    help->addAction(QStringLiteral("About"));

    text(client, layout::kTitle, QStringLiteral("Title"), layout::kTitleFontPixels);
    for (const auto& [memo, lines] : {std::pair{layout::kRules, kRulesLines},
                                      std::pair{layout::kHelp, kHelpLines}}) {
        auto* edit = new QPlainTextEdit(filler(lines), client);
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
    QList<QRect> buttons{layout::kClear, layout::kClearAll, layout::kDone, layout::kShow};
    for (int digit = 0; digit <= 9; ++digit)
        buttons.append(layout::digitButton(digit));
    for (const QRect& button : buttons)
        (new QPushButton(QStringLiteral("Button"), client))->setGeometry(button);

    client->resize(layout::kClientWidth, layout::kClientHeight);
    window.resize(layout::kClientWidth, menuBar->sizeHint().height() + layout::kClientHeight);
    window.move(layout::kWindowPosition);
    window.show();
    return QApplication::exec();
}
