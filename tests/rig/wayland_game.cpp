// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "wayland_game.h"

#include <QProcessEnvironment>
#include <QTest>

#include <algorithm>

using namespace quenlo::window;

namespace {

constexpr int kAnswerMs = 20000;

// Where the grid's top outline starts in a picture of the window: the first
// row with kFieldSize * kColumns logical pixels of unbroken black. It stands
// kGridTop below the client area's top and kGridLeft right of its left edge.
std::optional<QPoint> gridOutline(const QImage& window, int scale)
{
    const int run = layout::kFieldSize * client_area::kColumns * scale;
    for (int y = 0; y < window.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(window.constScanLine(y));
        int black = 0;
        for (int x = 0; x < window.width(); ++x) {
            black = (line[x] & 0xffffff) == 0 ? black + 1 : 0;
            if (black == run)
                return QPoint(x + 1 - run, y);
        }
    }
    return std::nullopt;
}

} // namespace

WaylandGame::WaylandGame(WestonSession& weston, QString program)
    : GameProcess(std::move(program)), weston_(weston)
{
}

QProcessEnvironment WaylandGame::gameEnvironment() const
{
    // The compositor and nothing else: no X display to fall back on, nothing of
    // the desktop the tests run in.
    QProcessEnvironment environment = desktopFreeEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), WestonSession::socket());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), weston_.runtimeDir());
    return environment;
}

QString WaylandGame::start()
{
    return startGame(gameEnvironment(), {});
}

QString WaylandGame::findWindow()
{
    QString problem = findMainWindow();
    return problem.isEmpty() ? findClientArea() : problem;
}

// The main window: the game's one top-level window, titled "Quenlo".
QString WaylandGame::findMainWindow()
{
    const bool mapped = QTest::qWaitFor([&] {
        if (!isRunning())
            return true;
        const auto toplevels = weston_.toplevels();
        const auto found = std::ranges::find_if(toplevels, [&](const WestonSession::Toplevel& toplevel) {
            return toplevel.pid == pid() && toplevel.title == QLatin1String("Quenlo")
                   && !toplevel.geometry.isEmpty();
        });
        if (found == toplevels.end())
            return false;
        window_ = *found;
        return true;
    }, 30000);
    if (!mapped || window_.surface.isEmpty())
        return QStringLiteral("the compositor shows no window titled \"Quenlo\" (status %1); the "
                              "game said:\n%2")
            .arg(isRunning() ? QStringLiteral("running") : QString::number(waitForExit(0)))
            .arg(standardError() + standardOutput());
    return {};
}

// The client area within the window: where the grid's outline is.
QString WaylandGame::findClientArea()
{
    const int scale = weston_.scale();
    const QRect window(window_.geometry.topLeft() * scale, window_.geometry.size() * scale);
    std::optional<QPoint> outline;
    if (!QTest::qWaitFor([&] {
            outline = gridOutline(weston_.grab(window), scale);
            return outline.has_value();
        }, kAnswerMs) || !outline)
        return QStringLiteral("the window shows no grid");
    clientOrigin_ = window.topLeft() + *outline
                    - QPoint(layout::kGridLeft, layout::kGridTop) * scale;
    const QRect client(clientOrigin_, QSize(layout::kClientWidth, layout::kClientHeight) * scale);
    if (!window.contains(client))
        return QStringLiteral("the client area found does not lie in the window");
    return {};
}

QImage WaylandGame::shot()
{
    const int scale = weston_.scale();
    return weston_.grab({clientOrigin_, QSize(layout::kClientWidth, layout::kClientHeight) * scale});
}

bool WaylandGame::click(QPoint client)
{
    return weston_.click(clientOrigin_ + client * weston_.scale()) && weston_.parkPointer();
}

bool WaylandGame::clickField(int row, int column)
{
    return click(client_area::fieldCentre(row, column));
}

std::optional<WestonSession::Toplevel> WaylandGame::box()
{
    for (const WestonSession::Toplevel& toplevel : weston_.toplevels())
        if (toplevel.pid == pid() && toplevel.surface != window_.surface)
            return toplevel;
    return std::nullopt;
}

bool WaylandGame::closeBox()
{
    // Weston does not always hand a new box the keyboard, and a Return then goes
    // to the main window, which ignores it. A click on the box, away from its
    // button (on its title bar), gives it the keyboard; Return is pressed again
    // while the box stays.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::optional<WestonSession::Toplevel> open = box();
        if (!open)
            return true;
        const QPoint title(open->geometry.center().x(), open->geometry.top() + 15);
        if (!weston_.click(title * weston_.scale()) || !weston_.parkPointer()
            || !weston_.pressKey(QStringLiteral("Return")))
            return false;
        if (QTest::qWaitFor([&] { return !box(); }, kAnswerMs / 10))
            return true;
    }
    return false;
}

bool WaylandGame::clickCloseButton()
{
    // Qt's own decoration ("bradient") puts an 18-pixel close button 8 pixels
    // from the right edge of the title bar, in the middle of its 30 pixels.
    const QRect frame = window_.geometry;
    const QPoint button(frame.right() - 8 - 9, frame.top() + 15);
    return weston_.click(button * weston_.scale());
}

