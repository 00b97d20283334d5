// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// RealGame: the built quenlo binary running on an XSession, driven like a player
// drives it (pointer, keys, the window manager) and read back from the screen.
#pragma once

#include "game_process.h"
#include "x_session.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QStringList>

#include <optional>

class RealGame : public GameProcess {
public:
    RealGame(XSession& x, QString program);

    // Starts the game and waits until its window is mapped and shows a puzzle.
    // pathFirst, if given, is put in front of PATH. Returns an empty string or the problem.
    QString start(const QStringList& arguments = {}, const QString& pathFirst = {});
    // Device pixels per logical pixel that the game is expected to draw with (set it
    // before start()). Points given to click() stay in the layout's logical pixels;
    // shots are taken in device pixels.
    void setScale(int devicePixelsPerPixel) { scale_ = devicePixelsPerPixel; }
    int scale() const { return scale_; }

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
    QImage shot() override;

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

private:
    // The steps of start(): the game's environment, then its main window and
    // its place, each step an empty string or what went wrong.
    QProcessEnvironment gameEnvironment(const QString& pathFirst) const;
    QString findWindow() override;
    QString findMainWindow();
    QString placeWindow();
    // Waits until the game's main thread sleeps in its event loop's wait.
    bool waitUntilIdle();
    QList<xcb_window_t> ownWindows(bool overrideRedirect);
    bool popupOpen();
    // The game's popups (menus, submenus) that are showing.
    QList<xcb_window_t> popupsShown();
    bool clickAt(QPoint root, int button = 1);
    bool typeKeys(const QStringList& keys);

    XSession& x_;
    xcb_window_t window_ = XCB_NONE;
    QRect geometry_;
    int scale_ = 1;
};
