// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The built game as other desktops show it: under a dark GTK theme, and at scale 2
// asked for by QT_SCALE_FACTOR or by Xft.dpi, on a real X server with a window
// manager, read back from screenshots.
#include "rig/real_game.h"
#include "shared/text_contrast.h"

#include <QProcess>
#include <QTest>

#include <optional>

using namespace quenlo::window;

namespace {

using namespace client_area;

QString gameProgram()
{
    return qEnvironmentVariable("QUENLO_GAME", QStringLiteral(QUENLO_GAME_PATH));
}

// The device pixels of a client rectangle in a shot taken at the given scale.
QRect device(const QRect& client, int scale)
{
    return {client.topLeft() * scale, client.size() * scale};
}

// The first white field of the puzzle, as column x and row y; {-1, -1} if none.
QPoint firstWhiteField(const QImage& shot)
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (RealGame::fill(shot, r, c) == colour::kWhite)
                return {c, r};
    return {-1, -1};
}

// Selects the field and writes the digit into it, through the mouse.
bool write(RealGame& game, QPoint field, int digit)
{
    return game.clickField(field.y(), field.x()) && game.clickButton(digitButton(digit));
}

// The shown rows: those whose first square has one of the four fills.
int shownRows(const QImage& shot)
{
    int rows = 0;
    while (rows < kRows
           && QList<QRgb>{colour::kYellow, colour::kRed, colour::kLime, colour::kWhite}.contains(
               RealGame::fill(shot, rows, 0)))
        ++rows;
    return rows;
}

// Every text of a shot at scale 1 that must stand out: the title, the memos, each
// digit on a field, the sums and the captions of the enabled buttons ("Show" is
// disabled until Done, and WCAG exempts inactive controls). Returns the failures.
QStringList illegibleTexts(const QImage& shot, QRgb face)
{
    struct Area {
        QString name;
        QRect rect;
        std::optional<QRgb> behind;
    };
    QList<Area> areas{{"title", kTitle, face},
                      {"rules", kRules.adjusted(4, 4, -4, -4), 0xfffffbf0},
                      {"help", kHelp.adjusted(4, 4, -4, -4), 0xfffffbf0}};
    const int rows = shownRows(shot);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (RealGame::fill(shot, r, c) != colour::kWhite)
                areas.append({QStringLiteral("field %1,%2").arg(r).arg(c),
                              fieldText(r, c).adjusted(2, 0, -2, 0), RealGame::fill(shot, r, c)});
    for (int c = 0; c < kColumns; ++c)
        areas.append({QStringLiteral("sum %1").arg(c), sumText(c, rows), face});
    for (int d = 0; d <= 9; ++d)
        areas.append({QStringLiteral("button %1").arg(d), digitButton(d).adjusted(4, 4, -4, -4), {}});
    for (const QRect& button : {kClear, kClearAll, kDone})
        areas.append({QStringLiteral("button at %1,%2").arg(button.x()).arg(button.y()),
                      button.adjusted(4, 4, -4, -4), {}});

    QStringList failures;
    for (const Area& area : areas) {
        const TextReading reading = readText(shot, area.rect);
        if (area.behind && reading.background.rgb() != *area.behind)
            failures << QStringLiteral("%1 stands on %2").arg(area.name, reading.background.name());
        if (!reading.legible())
            failures << QStringLiteral("%1: %2 on %3 reaches %4:1")
                            .arg(area.name, reading.ink.name(), reading.background.name())
                            .arg(reading.ratio, 0, 'f', 2);
        if (area.name.startsWith(QLatin1String("sum")) && !plainlyBlue(reading.ink))
            failures << QStringLiteral("%1 is %2, not plainly blue").arg(area.name, reading.ink.name());
    }
    return failures;
}

} // namespace

class DesktopLookTest : public QObject {
    Q_OBJECT

private slots:
    void readableUnderADarkTheme();
    void scaleTwo_data();
    void scaleTwo();

private:
    // The menu bar's height at scale 1 on this server, in pixels.
    int plainMenuBarHeight(XSession& x);
};

void DesktopLookTest::readableUnderADarkTheme()
{
    XSession x;
    QString problem = x.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RealGame game(x, gameProgram());
    game.setEnvironment(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    game.setEnvironment(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Digits on lime and on red: two fields written, the first selected again.
    const QPoint first = firstWhiteField(game.shot());
    QVERIFY(first.x() >= 0);
    QVERIFY(write(game, first, 7));
    const QPoint second = firstWhiteField(game.shot());
    QVERIFY(second.x() >= 0);
    QVERIFY(write(game, second, 3));
    QVERIFY(game.clickField(first.y(), first.x()));
    const QImage shot = game.shot();
    QCOMPARE(RealGame::fill(shot, first.y(), first.x()), colour::kRed);
    QCOMPARE(RealGame::fill(shot, second.y(), second.x()), colour::kLime);

    // The theme took effect: the window face is dark, its pure blue would not do.
    const QColor face = shot.pixelColor(kBackgroundProbe);
    QVERIFY2(contrast::relativeLuminance(face) < 0.1, qPrintable(face.name()));
    QVERIFY(contrast::ratio(QColor(colour::kBlue), face) < contrast::kMinimumForText);

    const QStringList failures = illegibleTexts(shot, face.rgb());
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

int DesktopLookTest::plainMenuBarHeight(XSession& x)
{
    RealGame plain(x, gameProgram());
    const QString problem = plain.start();
    return problem.isEmpty() ? plain.menuBarHeight() : -1;
}

void DesktopLookTest::scaleTwo_data()
{
    QTest::addColumn<bool>("byResource");
    QTest::newRow("QT_SCALE_FACTOR=2") << false;
    QTest::newRow("Xft.dpi: 192") << true;
}

// At scale 2 the window is the scale-1 window with every pixel doubled: its size,
// its menu bar, the fills and outlines, and where a click lands.
void DesktopLookTest::scaleTwo()
{
    QFETCH(bool, byResource);
    XSession x;
    x.setScreenSize({3200, 1800}); // room for the whole window where it is placed
    QString problem = x.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const int plainMenuBar = plainMenuBarHeight(x);
    QVERIFY(plainMenuBar > 0);

    RealGame game(x, gameProgram());
    game.setScale(2);
    if (byResource) {
        QProcess xrdb;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), x.display());
        xrdb.setProcessEnvironment(environment);
        xrdb.start(QStringLiteral("xrdb"), {QStringLiteral("-nocpp"), QStringLiteral("-merge")});
        xrdb.write("Xft.dpi: 192\n");
        xrdb.closeWriteChannel();
        QVERIFY(xrdb.waitForFinished(10000));
        QCOMPARE(xrdb.exitCode(), 0);
    } else {
        game.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    }
    problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(game.windowGeometry().width(), 2 * kClientWidth);
    QCOMPARE(game.menuBarHeight(), 2 * plainMenuBar);
    QCOMPARE(game.windowGeometry().height(), 2 * plainMenuBar + 2 * kClientHeight);

    // The menu bar ends where it should: the grid's top outline, two device pixels
    // thick, stands 2 x 224 pixels below the client area's top.
    const QImage window = x.grab(game.windowGeometry());
    auto blackRow = [&](int y) {
        for (int dx = 0; dx < 2 * kFieldSize * kColumns; ++dx)
            if (window.pixel(2 * kGridLeft + dx, y) != 0xff000000)
                return false;
        return true;
    };
    const int top = game.menuBarHeight() + 2 * kGridTop;
    QVERIFY(!blackRow(top - 1) && blackRow(top) && blackRow(top + 1) && !blackRow(top + 2));

    // Every square: outline two device pixels wide, the band above its digit one
    // exact fill.
    const QImage shot = game.shot();
    const int rows = shownRows(shot);
    QVERIFY(rows >= 4);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const QRect square = device(layout::square(r, c), 2);
            const QRgb fill = RealGame::fill(shot, r, c);
            for (int y = square.top() + 2; y < square.top() + 2 * kFieldTextInset; ++y)
                for (int dx = 0; dx < 2; ++dx) {
                    QCOMPARE(shot.pixel(square.left() + dx, y), 0xff000000);
                    QCOMPARE(shot.pixel(square.right() - dx, y), 0xff000000);
                }
            for (int y = square.top() + 2; y < square.top() + 2 * kFieldTextInset; ++y)
                for (int xx = square.left() + 2; xx <= square.right() - 2; ++xx)
                    QCOMPARE(shot.pixel(xx, y), fill);
        }

    // A click lands on the field under the pointer.
    const QPoint field = firstWhiteField(shot);
    QVERIFY(field.x() >= 0);
    QVERIFY(game.clickField(field.y(), field.x()));
    const QImage selected = game.shot();
    QCOMPARE(RealGame::fill(selected, field.y(), field.x()), colour::kRed);
    QCOMPARE(firstWhiteField(selected) == field, false);
}

QTEST_GUILESS_MAIN(DesktopLookTest)
#include "desktop_look_test.moc"
