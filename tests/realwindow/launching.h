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
#include <cstdlib>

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
    Panel(const QString& display, const QRect& strip, const QList<std::uint32_t>& strut)
        : connection_(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        if (xcb_connection_has_error(connection_))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        const xcb_window_t panel = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, panel, screen->root,
                          static_cast<std::int16_t>(strip.x()), static_cast<std::int16_t>(strip.y()),
                          static_cast<std::uint16_t>(strip.width()),
                          static_cast<std::uint16_t>(strip.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 1, &dock);
        // The strip's extent along its edge: from its first to its last pixel.
        const bool vertical = strut[0] != 0 || strut[1] != 0;
        QList<std::uint32_t> partial = strut;
        for (int edge = 0; edge < 4; ++edge) {
            const bool used = strut[edge] != 0;
            const int first = vertical ? strip.top() : strip.left();
            const int last = vertical ? strip.bottom() : strip.right();
            partial << std::uint32_t(used ? first : 0) << std::uint32_t(used ? last : 0);
        }
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, partial.constData());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, panel, atom("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut.constData());
        xcb_map_window(connection_, panel);
        xcb_flush(connection_);
        window_ = panel;
    }
    ~Panel() { xcb_disconnect(connection_); }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    xcb_window_t window() const { return window_; }

private:
    xcb_atom_t atom(const char* name)
    {
        const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }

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
