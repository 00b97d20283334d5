// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// RealGame: the built quenlo binary running on an XSession, driven like a player
// drives it (pointer, keys, the window manager) and read back from the screen.
#pragma once

#include "x_session.h"

#include "puzzle/grid.h"
#include "window/widgets/field_colours.h"
#include "window/mainwindow/layout_geometry.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRgb>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

// The window's layout, in client coordinates (the area under the menu bar),
// with the points the rig clicks and reads.
namespace quenlo::window::layout {
constexpr int kRows = kGridRows;
using quenlo::rules::kColumns; // the grid's own, so that both may be in sight
static_assert(kColumns == kGridColumns);

// The middle of the field's text, where a player clicks.
constexpr QPoint fieldCentre(int row, int column)
{
    const QRect text = fieldText(row, column);
    return text.topLeft() + QPoint(text.width() / 2, text.height() / 2);
}
// Where a square's fill is read: inside the outline, away from the digit.
constexpr QPoint fillProbe(int row, int column) { return square(row, column).topLeft() + QPoint(4, 4); }
constexpr QRect sumBand(int rows) { return {kGridLeft, sumTop(rows), kFieldSize * kGridColumns, kSumHeight}; }

// A spot of bare window background: right of the grid, under the digit buttons.
constexpr QPoint kBackgroundProbe{800, 510};
} // namespace quenlo::window::layout

// The fills and the sums' blue as pixels, from the game's own definition
// (window/widgets/field_colours.h).
namespace colour {
inline const QRgb kYellow = quenlo::window::kYellow.rgb();
inline const QRgb kRed = quenlo::window::kRed.rgb();
inline const QRgb kLime = quenlo::window::kLime.rgb();
inline const QRgb kWhite = quenlo::window::kWhite.rgb();
inline const QRgb kBlue = quenlo::window::kSumBlue.rgb();
} // namespace colour

class RealGame {
public:
    RealGame(XSession& x, QString program);
    ~RealGame(); // a game still running is killed
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    // Starts the game and waits until its window is mapped and shows a puzzle.
    // pathFirst, if given, is put in front of PATH. Returns an empty string or the problem.
    QString start(const QStringList& arguments = {}, const QString& pathFirst = {});
    // Variables that start() sets (or, with a null value, removes) in the game's
    // environment after its own defaults, e.g. a scale factor or a theme.
    void setEnvironment(const QString& name, const QString& value) { environment_.append({name, value}); }
    // Device pixels per logical pixel that the game is expected to draw with (set it
    // before start()). Points given to click() stay in the layout's logical pixels;
    // shots are taken in device pixels.
    void setScale(int devicePixelsPerPixel) { scale_ = devicePixelsPerPixel; }
    int scale() const { return scale_; }

    qint64 pid() const { return pid_; }
    xcb_window_t window() const { return window_; }
    QRect windowGeometry() const { return geometry_; } // menu bar and client area, on the root
    // Reads the window's place anew, after the game or the window manager moved it.
    void updateGeometry() { geometry_ = x_.rootGeometry(window_); }
    QPoint clientOrigin() const { return geometry_.topLeft() + QPoint(0, menuBarHeight()); }
    int menuBarHeight() const { return geometry_.height() - quenlo::window::layout::kClientHeight * scale_; } // device pixels

    // Input. Each returns once the game has handled it and drawn the result
    // (false if the game stopped answering).
    bool click(QPoint client);
    bool clickField(int row, int column, int dy = 0);
    bool clickButton(const QRect& button) { return click(button.center()); }
    // A menu command by its captions, e.g. {"Options", "Puzzle size", "4 x 10"}:
    // a click opens the menu bar, the keyboard walks the open menus.
    bool menu(const QStringList& path);
    // A right-button click at a point of the client area.
    bool rightClick(QPoint client);
    // A key by its X name, e.g. "Tab", sent to the window with the focus.
    bool pressKey(const QString& key);
    // Parks the pointer in the screen's corner, off the window (nothing hovers).
    bool movePointerAway();
    // Waits until the game has handled every earlier event and drawn what follows.
    bool settle();

    // The client area as it is on the screen, in device pixels, after settle();
    // whatever of it lies off the screen is black.
    QImage shot();
    // Shots until one satisfies the condition or the time is up; returns the last one.
    QImage shotWhen(const std::function<bool(const QImage&)>& condition, int timeoutMs = 10000);
    // A square's fill in a shot; the shot's width tells its scale.
    static QRgb fill(const QImage& shot, int row, int column)
    {
        const int shotScale = std::max(1, shot.width() / quenlo::window::layout::kClientWidth);
        return shot.pixel(quenlo::window::layout::fillProbe(row, column) * shotScale);
    }

    // The open message box, if any: a window of the game transient for the main window.
    struct Box {
        xcb_window_t window = 0;
        QString title;
    };
    std::optional<Box> box();
    // The box a click or a menu item opens: under load it may be made a little
    // after the game has answered the pings that follow the click.
    std::optional<Box> boxOnceOpen();
    // Presses Return in the open box and waits until it is gone.
    bool closeBox();

    // Asks the window manager to close the main window (WM_DELETE_WINDOW).
    bool closeThroughWindowManager();
    // The exit code once the process has ended; -1 for a crash, -2 if it still runs.
    int waitForExit(int timeoutMs = 20000);
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    QString output(); // what the game wrote to stdout and stderr

private:
    // The steps of start(): the game's environment, then its main window and
    // the puzzle in it, each step an empty string or what went wrong.
    QProcessEnvironment gameEnvironment(const QString& pathFirst) const;
    QString findMainWindow();
    QString waitForPuzzle();
    QList<xcb_window_t> ownWindows(bool overrideRedirect);
    bool popupOpen();
    // The game's popups (menus, submenus) that are showing.
    QList<xcb_window_t> popupsShown();
    bool clickAt(QPoint root, int button = 1);
    bool typeKeys(const QStringList& keys);
    bool run(const QString& tool, const QStringList& arguments);

    XSession& x_;
    QString program_;
    QProcess process_;
    qint64 pid_ = -1;
    xcb_window_t window_ = XCB_NONE;
    QRect geometry_;
    QByteArray output_;
    QList<QPair<QString, QString>> environment_;
    int scale_ = 1;
};
