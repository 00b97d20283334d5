// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Weston, Wayland's reference compositor, nested in the rig's X server: its
// output is one X window there, so the rig reads Wayland clients back from X
// screenshots and clicks into them with xdotool, as it does on X.
#pragma once

#include "x_session.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>

class WestonSession {
public:
    explicit WestonSession(XSession& x);
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // The output's size in logical pixels and its scale (device pixels per
    // logical pixel), set before start(). The X screen must hold the output.
    void setOutput(const QSize& logicalSize, int outputScale);
    int scale() const { return scale_; }

    // Starts weston on the X session's server and waits until its output is
    // on the screen and its shell has drawn the background; the pointer is
    // parked. Returns an empty string or what went wrong.
    QString start();

    // What a client needs to reach the compositor.
    static QString socket() { return QStringLiteral("quenlo-wayland"); } // WAYLAND_DISPLAY
    QString runtimeDir() const;                                         // XDG_RUNTIME_DIR

    // The compositor's own record of a client's top-level window: the name it
    // gives its surface, its title and its place on the output (logical pixels,
    // decorations included).
    struct Toplevel {
        QString surface;
        qint64 pid = -1;
        QString title;
        QRect geometry;
    };
    // Every top-level window now mapped, from weston's scene graph (its debug protocol).
    QList<Toplevel> toplevels();

    // The output, or a part of it in its device pixels, as it is on the screen.
    QImage grab(const QRect& device);
    QImage grabOutput() { return grab({QPoint(0, 0), outputSize_ * scale_}); }
    // A left click at a device pixel of the output.
    bool click(const QPoint& device);
    // Parks the pointer in the output's bottom right corner, where its arrow
    // covers nothing (no window reaches the output's last pixel but its border).
    bool parkPointer();
    // A key by its X name, e.g. "Return", to the client with the keyboard focus.
    bool pressKey(const QString& key);
    QString log() const; // weston's own output

private:
    static QString writeConfig(const QString& path);
    QString findOutputWindow();
    bool xdotool(const QStringList& arguments);

    XSession& x_;
    QProcess weston_;
    QSize outputSize_{1300, 800};
    int scale_ = 1;
    QRect outputOnRoot() { return x_.rootGeometry(output_); } // in device pixels
    xcb_window_t output_ = XCB_NONE; // the output's X window
};
