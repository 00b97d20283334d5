// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Where the built game places its window on a real X server under a window
// manager: on small and scaled screens, where it fits, and beside a panel.
#include "launching.h"

#include <QTest>

#include <cstdint>

using namespace quenlo::window;

namespace {

using namespace client_area;

QList<QRect> everyButton()
{
    QList<QRect> buttons;
    for (int digit = 0; digit <= 9; ++digit)
        buttons << digitButton(digit);
    return buttons << kClear << kClearAll << kDone << kShow;
}

// The window with its frame, on the root.
QRect frameOnRoot(XSession& x, const RealGame& game)
{
    const QList<std::uint32_t> extents = x.cardinals(game.window(), "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return {};
    return x.rootGeometry(game.window())
        .adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void smallScreens_data();
    void smallScreens();
    void staysAtItsPlaceWhereItFits();
    void keepsClearOfPanels_data();
    void keepsClearOfPanels();
};

void PlacementTest::smallScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("scale");
    QTest::newRow("1280 x 720") << QSize(1280, 720) << 1;
    QTest::newRow("2560 x 1440 at scale 2") << QSize(2560, 1440) << 2;
}

// The window is too wide for the screen at 314, 8: it moves left just far
// enough for its frame, close box included, and every button to be on it.
void PlacementTest::smallScreens()
{
    QFETCH(QSize, screen);
    QFETCH(int, scale);
    XSession x;
    const QString started = startSession(x, screen);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    RealGame game(x, gameProgram());
    game.setScale(scale);
    game.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The close box lies in the frame, at the right end of its title bar.
    const QRect onScreen(QPoint(0, 0), screen);
    // The game moves its window once the window manager has framed it.
    QVERIFY2(QTest::qWaitFor([&] { return onScreen.contains(frameOnRoot(x, game)); }, 10000),
             qPrintable(describe(frameOnRoot(x, game))));
    const QRect frame = frameOnRoot(x, game);
    // Moved just enough: its right edge within a logical pixel of the screen's,
    // the top left as it was where the window fits, i.e. at the top.
    QVERIFY2(onScreen.right() - frame.right() < scale, qPrintable(describe(frame)));
    QCOMPARE(frame.top(), kWindowPosition.y() * scale);

    game.updateGeometry();
    for (const QRect& button : everyButton()) {
        const QRect onRoot(game.clientOrigin() + button.topLeft() * scale, button.size() * scale);
        QVERIFY2(onScreen.contains(onRoot), qPrintable(describe(onRoot)));
    }
    const QString works = clickAndDigitWork(game, 9); // the button farthest right
    QVERIFY2(works.isEmpty(), qPrintable(works));
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void PlacementTest::staysAtItsPlaceWhereItFits()
{
    XSession x;
    const QString started = startSession(x, {1600, 900});
    QVERIFY2(started.isEmpty(), qPrintable(started));
    RealGame game(x, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(frameOnRoot(x, game).topLeft(), kWindowPosition);
    // Still there once the game has handled all it had to.
    QVERIFY(game.settle());
    QCOMPARE(frameOnRoot(x, game).topLeft(), kWindowPosition);
    const QString works = clickAndDigitWork(game, 9);
    QVERIFY2(works.isEmpty(), qPrintable(works));
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void PlacementTest::keepsClearOfPanels_data()
{
    QTest::addColumn<QRect>("strip");
    QTest::addColumn<QList<std::uint32_t>>("strut"); // left, right, top, bottom
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("panel on the top") << QRect(0, 0, 1600, 40) << QList<std::uint32_t>{0, 0, 40, 0}
                                      << QPoint(314, 40);
    QTest::newRow("panel on the left") << QRect(0, 0, 400, 900) << QList<std::uint32_t>{400, 0, 0, 0}
                                       << QPoint(400, 8);
}

// The screen's available area leaves the desktop's panels out.
void PlacementTest::keepsClearOfPanels()
{
    QFETCH(QRect, strip);
    QFETCH(QList<std::uint32_t>, strut);
    QFETCH(QPoint, expected);
    XSession x;
    const QString started = startSession(x, {1600, 900});
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const Panel panel(x.display(), strip, strut);
    // The window manager takes the panel's strip out of the work area.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return x.cardinals(x.root(), "_NET_WORKAREA").value(0) == strut[0]
                && x.cardinals(x.root(), "_NET_WORKAREA").value(1) == strut[2];
        },
        10000));
    RealGame game(x, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    (void)QTest::qWaitFor([&] { return frameOnRoot(x, game).topLeft() == expected; }, 10000);
    QCOMPARE(frameOnRoot(x, game).topLeft(), expected);
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
