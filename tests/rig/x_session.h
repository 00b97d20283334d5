// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A private X server with a window manager, and the few X queries the real-window
// tests need: the window tree, properties, geometry, a ping round trip and screenshots.
#pragma once

#include "child_process.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts Xvfb on a display it picks itself (so parallel runs never collide),
    // connects to it and starts openbox. Returns an empty string or what went wrong.
    QString start();
    // Whether start() starts openbox too (it does unless told otherwise): a
    // compositor nested in the server manages its own windows.
    void setWindowManager(bool wanted) { useWindowManager_ = wanted; }
    // The size of the screen that start() gives the server.
    void setScreenSize(const QSize& size) { screenSize_ = size; }
    QSize screenSize() const { return screenSize_; }
    bool isRunning() const { return connection_ != nullptr; }

    const QString& display() const { return display_; } // ":N"
    QString tempPath() const { return temp_.path(); }
    // The test driver's environment pointed at this server (and at no Wayland
    // compositor), for the tools and servers the rig runs on it.
    QProcessEnvironment environment() const;
    // Runs a tool such as xdotool on this server; whether it ended with status 0.
    bool runTool(const QString& tool, const QStringList& arguments) const;
    // The session's XDG_RUNTIME_DIR, made on first use; only its user may enter it.
    QString runtimeDir() const;

    xcb_window_t root() const { return root_; }
    xcb_atom_t atom(const char* name);

    // Every window below the root, depth first (frames and the clients inside them).
    QList<xcb_window_t> windows();
    struct Attributes {
        bool exists = false;
        bool viewable = false;
        bool overrideRedirect = false;
    };
    Attributes attributes(xcb_window_t window);

    // The raw value of a property (empty when unset), in its own format.
    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type = XCB_ATOM_ANY);
    QList<std::uint32_t> cardinals(xcb_window_t window, const char* name);
    QString title(xcb_window_t window);     // _NET_WM_NAME, else WM_NAME
    qint64 pid(xcb_window_t window);        // _NET_WM_PID, or -1
    xcb_window_t transientFor(xcb_window_t window);
    xcb_window_t inputFocus();

    // The window's inside (without frame) in root coordinates.
    QRect rootGeometry(xcb_window_t window);

    // Sends _NET_WM_PING and waits for the answer. The toolkit answers from its GUI
    // thread, so an answer means the program has handled every earlier event.
    bool ping(xcb_window_t window, int timeoutMs);

    // Exact pixels of a part of the screen (24-bit TrueColor root).
    QImage grab(const QRect& rootRect);

private:
    // The steps of start(): each returns an empty string or what went wrong.
    QString startServer();
    QString connectToServer();
    QString startWindowManager();
    void drainEvents();

    QHash<QByteArray, xcb_atom_t> atoms_;
    QTemporaryDir temp_;
    QProcess server_;
    QProcess windowManager_;
    QString display_;
    QSize screenSize_{1600, 1000};
    bool useWindowManager_ = true;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint32_t pingSerial_ = 0x51000000;
};
