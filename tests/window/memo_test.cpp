// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The memos as they are drawn and as a screen reader reads them through Qt's
// accessible text: drawn exactly as Qt's plain text box, each line and
// character reported where it is drawn.
#include "shared/drawn_lines.h"
#include "shared/quenlo_test_access.h"
#include "window/mainwindow/layout_geometry.h"
#include "window/widgets/tmemo.h"

#include <QAccessible>
#include <QtTest>

using namespace quenlo::window;

namespace {

const QColor kCream(255, 251, 240);

// The memo's text interface, read as a reader walks it: line by line, each
// line's box the union of its characters' boxes (and of the one after it, as
// Qt's AT-SPI bridge unites them), in the memo's device pixels.
QList<ReadLine> readLines(TMemo* memo, QAccessibleTextInterface* text)
{
    const qreal scale = memo->devicePixelRatioF();
    auto local = [&](const QRect& global) {
        const QRect logical(memo->mapFromGlobal(global.topLeft()), global.size());
        return global.isNull() ? QRect()
                               : QRect(logical.topLeft() * scale, logical.size() * scale);
    };
    QList<ReadLine> lines;
    for (int offset = 0; offset < text->characterCount();) {
        ReadLine line;
        line.text = text->textAtOffset(offset, QAccessible::LineBoundary, &line.start, &line.end);
        for (int i = line.start; i <= line.end; ++i) {
            const QRect box = local(text->characterRect(i));
            if (i < line.end)
                line.characters.append(box);
            if (!box.isNull())
                line.box = line.box.isNull() ? box : line.box.united(box);
        }
        lines.append(line);
        offset = std::max(line.end, offset + 1);
    }
    return lines;
}

} // namespace

class MemoTest : public QObject {
    Q_OBJECT

private slots:
    void drawnAsQtsPlainTextBox_data();
    void drawnAsQtsPlainTextBox();
    void linesStandWhereTheyAreDrawn_data();
    void linesStandWhereTheyAreDrawn();
    void neighbouringLinesAndPoints();
};

void MemoTest::drawnAsQtsPlainTextBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("rules") << "edRules";
    QTest::newRow("help") << "edHelp";
}

// The memo adds its accessible text and nothing else: beside it, a plain text box
// made as the layout would make one looks the same, pixel for pixel.
void MemoTest::drawnAsQtsPlainTextBox()
{
    QFETCH(QString, name);
    const TestWindow w(5);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    auto* memo = w->findChild<TMemo*>(name);
    QVERIFY(memo);

    QPlainTextEdit plain(memo->parentWidget());
    plain.setGeometry(memo->geometry().translated(0, layout::kClientHeight));
    plain.setPlainText(memo->toPlainText());
    plain.setReadOnly(true);
    plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setFocusPolicy(Qt::NoFocus);
    QPalette colours = plain.palette();
    colours.setColor(QPalette::Base, kCream);
    colours.setColor(QPalette::Text, Qt::black);
    plain.setPalette(colours);
    plain.show();

    const QImage drawn = memo->grab().toImage();
    QCOMPARE(drawn.size(), memo->size() * memo->devicePixelRatio());
    QCOMPARE(plain.grab().toImage(), drawn);
}

void MemoTest::linesStandWhereTheyAreDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width"); // 0: the layout's
    QTest::newRow("rules") << "edRules" << 0;
    QTest::newRow("help") << "edHelp" << 0;
    QTest::newRow("help, narrow: every sentence wraps") << "edHelp" << 170;
}

void MemoTest::linesStandWhereTheyAreDrawn()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    const TestWindow w(5);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    auto* memo = w->findChild<TMemo*>(name);
    QVERIFY(memo);
    if (width > 0) {
        memo->resize(width, layout::kClientHeight - memo->y());
        memo->raise();
    }
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(memo)->textInterface();
    QVERIFY(text);

    const QList<ReadLine> lines = readLines(memo, text);
    const QImage drawn = memo->grab().toImage();
    const int scale = static_cast<int>(memo->devicePixelRatio());
    const QRect inside(QPoint(3, 3) * scale, (memo->size() - QSize(6, 6)) * scale);
    const QString problem = linesAgainstInk(lines, drawn, inside, kCream.rgb());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(wordsOf(lines), memo->toPlainText().split(QRegularExpression(QStringLiteral("\\s+")),
                                                         Qt::SkipEmptyParts));
    if (width > 0)
        QVERIFY(lines.size() > memo->toPlainText().count('\n') * 2);
}

// A reader steps from line to line and points at characters.
void MemoTest::neighbouringLinesAndPoints()
{
    const TestWindow w(5);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(w->edHelp)->textInterface();
    const QList<ReadLine> lines = readLines(w->edHelp, text);
    // The heading and six drawn lines: the empty paragraphs give the line after them.
    QCOMPARE(lines.size(), 7);

    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        int start = -2, end = -2;
        // A reader steps on from the end of a line (Orca 48 does).
        QCOMPARE(text->textAtOffset(lines[k].end, QAccessible::LineBoundary, &start, &end),
                 lines[k + 1].text);
        QCOMPARE(std::pair(start, end), std::pair(lines[k + 1].start, lines[k + 1].end));
        QCOMPARE(text->textAfterOffset(lines[k].start, QAccessible::LineBoundary, &start, &end),
                 lines[k + 1].text);
        QCOMPARE(std::pair(start, end), std::pair(lines[k + 1].start, lines[k + 1].end));
        QCOMPARE(text->textBeforeOffset(lines[k + 1].start, QAccessible::LineBoundary, &start, &end),
                 lines[k].text);
        QCOMPARE(std::pair(start, end), std::pair(lines[k].start, lines[k].end));
    }
    int start = -2, end = -2;
    QCOMPARE(text->textAtOffset(text->characterCount(), QAccessible::LineBoundary, &start, &end),
             lines.last().text);
    QCOMPARE(text->textAfterOffset(lines.last().start, QAccessible::LineBoundary, &start, &end),
             QString());

    // The middle of every character drawn points back at it; the empty space
    // right of a short line points at nothing.
    const QString all = text->text(0, text->characterCount());
    for (int i = 0; i < text->characterCount(); ++i) {
        if (all.at(i).isSpace())
            continue;
        QCOMPARE(text->offsetAtPoint(text->characterRect(i).center()), i);
    }
    const QRect heading = text->characterRect(lines.first().end - 1);
    QCOMPARE(text->offsetAtPoint(heading.center() + QPoint(100, 0)), -1);
}

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
