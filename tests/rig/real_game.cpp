// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "real_game.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QProcessEnvironment>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <sys/syscall.h>

using namespace quenlo::window;

namespace {

constexpr int kAnswerMs = 20000; // a frozen game fails a ping only after this long

// The menu as the player sees it. The keyboard skips separators, so the list of
// each menu holds only the items that can be chosen.
const QStringList kMenuBar{"Puzzle", "Options", "Help"};
const QHash<QString, QStringList> kMenus{
    {"Puzzle", {"New", "Exit"}},
    {"Options", {"Puzzle size", "Difficulty"}},
    {"Puzzle size", {"4 x 10", "5 x 10", "6 x 10"}},
    {"Difficulty", {"Level 1", "Level 2"}},
    {"Help", {"Source and copyright", "\"Mindquarry\" website", "About"}},
};

// Whether a system call is one that Qt's event loops wait in: poll or ppoll
// (poll is not a call of its own on every machine).
bool isEventLoopWait(long call)
{
#ifdef SYS_poll
    if (call == SYS_poll)
        return true;
#endif
    return call == SYS_ppoll;
}

} // namespace

RealGame::RealGame(XSession& x, QString program) : GameProcess(std::move(program)), x_(x) {}

QProcessEnvironment RealGame::gameEnvironment(const QString& pathFirst) const
{
    // The game gets the X server and nothing of the desktop the tests run in.
    QProcessEnvironment environment = desktopFreeEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), x_.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), x_.runtimeDir());
    if (!pathFirst.isEmpty())
        environment.insert(QStringLiteral("PATH"),
                           pathFirst + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    return environment;
}

QString RealGame::start(const QStringList& arguments, const QString& pathFirst)
{
    return startGame(gameEnvironment(pathFirst), arguments);
}

QString RealGame::findWindow()
{
    QString problem = findMainWindow();
    return problem.isEmpty() ? placeWindow() : problem;
}

QString RealGame::findMainWindow()
{
    // The main window: the game's one viewable, managed window that is nobody's dialog.
    // Message boxes carry the same title but are transient for it.
    const bool mapped = QTest::qWaitFor(
        [&] {
            if (!isRunning())
                return true;
            const QList<xcb_window_t> candidates = ownWindows(false);
            const auto main = std::ranges::find_if(candidates, [&](xcb_window_t candidate) {
                return x_.attributes(candidate).viewable && x_.transientFor(candidate) == XCB_NONE
                       && x_.title(candidate) == QLatin1String("Quenlo");
            });
            if (main == candidates.end())
                return false;
            window_ = *main;
            return true;
        },
        30000);
    if (!mapped || window_ == XCB_NONE)
        return QStringLiteral("no window titled \"Quenlo\" appeared; output:\n") + output();
    // Openbox may still place the frame; the geometry counts once the frame is known.
    if (!QTest::qWaitFor([&] { return x_.cardinals(window_, "_NET_FRAME_EXTENTS").size() == 4; },
                         10000))
        return QStringLiteral("the window manager did not frame the window");
    return {};
}

// Once the window is framed: its place, and a menu bar above the client area.
QString RealGame::placeWindow()
{
    if (!settle())
        return QStringLiteral("the game does not answer pings");
    geometry_ = x_.rootGeometry(window_);
    if (menuBarHeight() <= 0)
        return QStringLiteral("the window is only %1 high").arg(geometry_.height());
    return {};
}

QList<xcb_window_t> RealGame::ownWindows(bool overrideRedirect)
{
    QList<xcb_window_t> found;
    for (const xcb_window_t candidate : x_.windows()) {
        const XSession::Attributes attributes = x_.attributes(candidate);
        if (attributes.exists && attributes.overrideRedirect == overrideRedirect
            && x_.pid(candidate) == pid())
            found << candidate;
    }
    return found;
}

bool RealGame::popupOpen()
{
    return !popupsShown().isEmpty();
}

QList<xcb_window_t> RealGame::popupsShown()
{
    QList<xcb_window_t> shown = ownWindows(true);
    shown.removeIf([&](xcb_window_t popup) { return !x_.attributes(popup).viewable; });
    return shown;
}

bool RealGame::settle()
{
    // A ping's answer shows that the game has read every event sent before it, but
    // not that it has handled them: the toolkit reads on between events within one
    // pass of its event loop, so under load it may answer several pings in a row
    // while the input waits for the next pass, and its picture for the pass after.
    // The game has handled all it read, and drawn the result, once its main thread
    // sleeps in the event loop's poll with nothing left to do; a last ping then
    // brings whatever it sent meanwhile to the server ahead of the next request.
    return x_.ping(window_, kAnswerMs) && waitUntilIdle() && x_.ping(window_, kAnswerMs);
}

bool RealGame::waitUntilIdle()
{
    // The kernel names the system call a sleeping thread waits in (the main
    // thread's id is the process id); a thread that runs reads as "running".
    // Reading it takes the right to trace the game, which its parent has unless
    // the system allows tracing to administrators alone.
    QFile syscall(QStringLiteral("/proc/%1/task/%1/syscall").arg(pid()));
    QElapsedTimer waited;
    waited.start();
    while (isRunning() && waited.elapsed() <= kAnswerMs) {
        if (!syscall.open(QIODevice::ReadOnly)) {
            if (syscall.exists()) // not gone with the game, so not ours to read
                qWarning("cannot read %s: %s", qPrintable(syscall.fileName()),
                         qPrintable(syscall.errorString()));
            return false;
        }
        bool known = false;
        const long call = syscall.readAll().split(' ').value(0).toLong(&known);
        syscall.close();
        if (known && isEventLoopWait(call))
            return true;
        QThread::usleep(200);
    }
    return false;
}

// The server handles the pointer move before the click that follows it in the same
// request stream, so nothing waits in between (mousemove --sync would stall when
// the pointer is already there, and click waits 100 ms after itself by default).
bool RealGame::clickAt(QPoint root, int button)
{
    return x_.runTool(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(root.x()), QString::number(root.y()),
                QStringLiteral("click"), QStringLiteral("--delay"), QStringLiteral("0"),
                QString::number(button)});
}

bool RealGame::movePointerAway()
{
    const QRect screen = x_.rootGeometry(x_.root());
    return x_.runTool(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(screen.right() - 5),
                QString::number(screen.bottom() - 5)});
}

bool RealGame::typeKeys(const QStringList& keys)
{
    return x_.runTool(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("10")}
                   + keys);
}

bool RealGame::click(QPoint client)
{
    return clickAt(clientOrigin() + client * scale_) && settle();
}

bool RealGame::clickField(int row, int column, int dy)
{
    return click(client_area::fieldCentre(row, column) + QPoint(0, dy));
}

bool RealGame::menu(const QStringList& path)
{
    const qsizetype title = kMenuBar.indexOf(path.value(0));
    if (title < 0 || path.size() < 2)
        return false;
    // A click on the first title opens its menu with no item active. Left moves to
    // the title before (from the first to the last) and opens its menu with the first
    // item active; Right would open that item's submenu instead, if it has one. Right
    // on an item with a submenu opens it with its first item active; Down steps on.
    // The pointer then leaves the window, lest it hover over a title or an item
    // while the keys walk the menus.
    if (!clickAt(geometry_.topLeft() + QPoint(30 * scale_, menuBarHeight() / 2))
        || !QTest::qWaitFor([&] { return popupOpen(); }, kAnswerMs)
        || !movePointerAway() || !settle())
        return false;
    // A key that opens a menu may take a pass of the event loop or more to show
    // it (under load, and a submenu with Qt 6.8 always); the keys meant for the
    // new menu wait until it shows.
    const auto typeAndWaitForNewMenu = [&](const QStringList& keys) {
        const QList<xcb_window_t> before = popupsShown();
        return typeKeys(keys) && QTest::qWaitFor([&] {
                   const QList<xcb_window_t> now = popupsShown();
                   return !now.isEmpty() && now != before;
               }, kAnswerMs) && settle();
    };
    for (qsizetype i = title; i > 0 && i < kMenuBar.size(); ++i)
        if (!typeAndWaitForNewMenu({QStringLiteral("Left")}))
            return false;
    QStringList keys;
    if (title == 0)
        keys << QStringLiteral("Down");
    for (qsizetype level = 1; level < path.size(); ++level) {
        const qsizetype item = kMenus.value(path[level - 1]).indexOf(path[level]);
        if (item < 0)
            return false;
        for (qsizetype i = 0; i < item; ++i)
            keys << QStringLiteral("Down");
        if (level + 1 == path.size()) {
            keys << QStringLiteral("Return");
            break;
        }
        keys << QStringLiteral("Right");
        if (!typeAndWaitForNewMenu(keys))
            return false;
        keys.clear();
    }
    if (!typeKeys(keys))
        return false;
    // Exit may end the game here; otherwise every menu must be closed again.
    return QTest::qWaitFor([&] { return !isRunning() || (!popupOpen() && settle()); }, kAnswerMs);
}

QImage RealGame::shot()
{
    if (!settle())
        return {};
    const QRect client(clientOrigin(), QSize(layout::kClientWidth, layout::kClientHeight) * scale_);
    const QRect onScreen = client & QRect(QPoint(0, 0), x_.screenSize());
    if (onScreen == client)
        return x_.grab(client);
    // A window that does not fit on the screen shows only its part on it; the rest
    // of the shot stays black.
    QImage whole(client.size(), QImage::Format_RGB32);
    whole.fill(Qt::black);
    if (!onScreen.isEmpty()) {
        QPainter painter(&whole);
        painter.drawImage(onScreen.topLeft() - client.topLeft(), x_.grab(onScreen));
    }
    return whole;
}

std::optional<RealGame::Box> RealGame::box()
{
    for (const xcb_window_t candidate : ownWindows(false))
        if (x_.transientFor(candidate) == window_)
            return Box{candidate, x_.title(candidate)};
    return std::nullopt;
}

std::optional<RealGame::Box> RealGame::boxOnceOpen()
{
    std::optional<Box> open;
    (void)QTest::qWaitFor([&] { return (open = box()).has_value(); }, kAnswerMs);
    return open;
}

bool RealGame::closeBox()
{
    const std::optional<Box> open = box();
    if (!open)
        return false;
    const xcb_window_t boxWindow = open->window;
    // The window manager maps the box some time after the game asked; then the box
    // must hold the keyboard focus before Return can reach its OK button.
    if (!QTest::qWaitFor([&] { return x_.attributes(boxWindow).viewable; }, kAnswerMs))
        return false;
    if (x_.inputFocus() != boxWindow
        && !x_.runTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                             QStringLiteral("--sync"),
                                             QString::number(boxWindow)}))
        return false;
    if (!x_.runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}))
        return false;
    return QTest::qWaitFor([&] { return !x_.attributes(boxWindow).viewable; }, kAnswerMs)
           && settle();
}

bool RealGame::closeThroughWindowManager()
{
    return x_.runTool(QStringLiteral("wmctrl"),
               {QStringLiteral("-i"), QStringLiteral("-c"),
                QStringLiteral("0x%1").arg(window_, 0, 16)});
}

bool RealGame::rightClick(QPoint client)
{
    return clickAt(clientOrigin() + client * scale_, 3) && settle();
}

bool RealGame::pressKey(const QString& key)
{
    return typeKeys({key}) && settle();
}
