// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What the start-up, placement and browser tests share: the game they start,
// an X session whose window manager already manages windows, a desktop's
// panel, and a check that the game plays once started.
#pragma once

#include "rig/real_game.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

// The built game, or the one QUENLO_GAME names.
QString gameProgram();

// A click selects the first empty field, and a digit button writes into it.
// Empty, or what did not work.
QString clickAndDigitWork(RealGame& game, int digit);

// A desktop's panel: a dock window along one edge that reserves its strip of
// the screen (_NET_WM_STRUT_PARTIAL), on a connection of its own.
class Panel {
public:
    // strut: left, right, top, bottom widths, as _NET_WM_STRUT has them.
    Panel(const QString& display, const QRect& strip, const QList<std::uint32_t>& strut);
    ~Panel() { xcb_disconnect(connection_); }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    xcb_window_t window() const { return window_; }

private:
    xcb_atom_t atom(const char* name);

    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_NONE;
};

// Starts the X server and its window manager, and waits until the manager
// manages windows. Empty, or what went wrong.
QString startSession(XSession& x, const QSize& screen);

// The locale variables of a start: "NAME=value" sets one, "NAME" removes it.
void setLocale(RealGame& game, const QStringList& settings);

// The locale a fresh root or a minimal installation starts in: none at all.
inline const QStringList kNoLocale{QStringLiteral("LANG"), QStringLiteral("LC_ALL"), QStringLiteral("LC_CTYPE")};
