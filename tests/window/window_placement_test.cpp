// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Where the window goes on screens of every shape: at the layout's place where
// it fits, moved just enough where it does not, at the top left where it cannot.
#include "window/mainwindow/layout_geometry.h"
#include "window/mainwindow/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

using namespace quenlo::window;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void framePosition_data();
    void framePosition();
    void placesAShownWindowOnItsScreen_data();
    void placesAShownWindowOnItsScreen();
};

namespace {
// The game's window in a frame of 1-pixel borders and a 20-pixel title bar.
constexpr QSize kFrame{layout::kClientWidth + 2, layout::kClientHeight + 25 + 21};
} // namespace

void WindowPlacementTest::framePosition_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const int w = kFrame.width(), h = kFrame.height();
    QTest::newRow("fits") << QRect(0, 0, 1600, 900) << QPoint(314, 8);
    QTest::newRow("fits to the pixel") << QRect(0, 0, 314 + w, 8 + h) << QPoint(314, 8);
    QTest::newRow("a pixel too narrow") << QRect(0, 0, 313 + w, 900) << QPoint(313, 8);
    QTest::newRow("too wide") << QRect(0, 0, 1280, 720) << QPoint(1280 - w, 8);
    QTest::newRow("too tall") << QRect(0, 0, 1600, h + 3) << QPoint(314, 3);
    QTest::newRow("too wide and too tall") << QRect(0, 0, w + 10, h + 2) << QPoint(10, 2);
    QTest::newRow("too small") << QRect(0, 0, 1024, 600) << QPoint(0, 0);
    QTest::newRow("too narrow only") << QRect(0, 0, 1024, 900) << QPoint(0, 8);
    QTest::newRow("too low only") << QRect(0, 0, 1600, 600) << QPoint(314, 0);
    QTest::newRow("panel on the left") << QRect(400, 0, 1520, 1080) << QPoint(400, 8);
    QTest::newRow("narrow panel on the left") << QRect(48, 0, 1552, 900) << QPoint(314, 8);
    QTest::newRow("panel on the top") << QRect(0, 32, 1600, 868) << QPoint(314, 32);
    QTest::newRow("panel on the top, too wide") << QRect(0, 27, 1280, 693) << QPoint(1280 - w, 27);
    QTest::newRow("panel on the left, too small") << QRect(64, 0, 800, 600) << QPoint(64, 0);
    QTest::newRow("panel on the right") << QRect(0, 0, 1380, 900) << QPoint(1380 - w, 8);
    QTest::newRow("panel at the bottom") << QRect(0, 0, 1600, h + 4) << QPoint(314, 4);
}

void WindowPlacementTest::framePosition()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    const QPoint position = ::framePosition(available, kFrame, layout::kWindowPosition);
    QCOMPARE(position, expected);
    // Wherever the frame fits it lies wholly in the area.
    if (kFrame.width() <= available.width() && kFrame.height() <= available.height())
        QVERIFY(available.contains(QRect(position, kFrame)));
}

void WindowPlacementTest::placesAShownWindowOnItsScreen_data()
{
    QTest::addColumn<int>("widthLeftFree"); // the screen's width less the frame's
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits") << 400 << QPoint(314, 8);
    QTest::newRow("too wide") << 100 << QPoint(100, 8);
    QTest::newRow("wider than the screen") << -50 << QPoint(0, 8);
}

// The offscreen platform frames its windows with 2 pixels all round.
void WindowPlacementTest::placesAShownWindowOnItsScreen()
{
    QFETCH(int, widthLeftFree);
    QFETCH(QPoint, expected);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget probe;
    probe.winId();
    const QMargins frame = probe.windowHandle()->frameMargins();
    QWidget window;
    window.resize(available.width() - widthLeftFree - frame.left() - frame.right(), 100);
    window.move(layout::kWindowPosition);
    placeOnScreen(window, layout::kWindowPosition);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    (void)QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == expected; });
    QCOMPARE(window.frameGeometry().topLeft(), expected);
    // Placed once: the player may then move it anywhere.
    window.move(-30, 500);
    (void)QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == QPoint(-30, 500); });
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(-30, 500));
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
