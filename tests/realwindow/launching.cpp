// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "launching.h"

#include <QTest>

#include <cstdlib>

using namespace quenlo::window;
using namespace client_area;

QString gameProgram()
{
    return qEnvironmentVariable("QUENLO_GAME", QStringLiteral(QUENLO_GAME_PATH));
}

QString clickAndDigitWork(RealGame& game, int digit)
{
    const QImage before = game.shot();
    int row = -1, column = -1;
    for (int r = 0; r < kRows && row < 0; ++r)
        for (int c = 0; c < kColumns && row < 0; ++c)
            if (RealGame::fill(before, r, c) == colour::kWhite)
                row = r, column = c;
    if (row < 0)
        return QStringLiteral("no empty field to click");
    auto shows = [&](QRgb fill) {
        return RealGame::fill(game.shotWhen([&](const QImage& shot) {
                   return RealGame::fill(shot, row, column) == fill;
               }), row, column) == fill;
    };
    if (!game.clickField(row, column) || !shows(colour::kRed))
        return QStringLiteral("a click on field %1,%2 did not select it").arg(row).arg(column);
    if (!game.clickButton(digitButton(digit)) || !shows(colour::kLime))
        return QStringLiteral("button %1 wrote nothing into field %2,%3").arg(digit).arg(row).arg(column);
    return {};
}

Panel::Panel(const QString& display, const QRect& strip, const QList<std::uint32_t>& strut)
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

xcb_atom_t Panel::atom(const char* name)
{
    const auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// Starts the X server and its window manager, and waits until the manager manages
// windows: openbox announces itself before it does, and a window mapped in
// between stays unmapped for good (seen with the panel, and with the first probe
// in most runs). A probe window that it manages shows that it has got that far.
QString startSession(XSession& x, const QSize& screen)
{
    x.setScreenSize(screen);
    QString problem = x.start();
    if (!problem.isEmpty())
        return problem;
    for (int attempt = 0; attempt < 80; ++attempt) {
        const Panel probe(x.display(), QRect(0, 0, 1, 1), {0, 0, 0, 0});
        if (QTest::qWaitFor([&] {
                return x.cardinals(x.root(), "_NET_CLIENT_LIST").contains(probe.window());
            }, 250))
            return {};
    }
    return QStringLiteral("the window manager manages no window");
}

void setLocale(RealGame& game, const QStringList& settings)
{
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals < 0)
            game.setEnvironment(setting, {});
        else
            game.setEnvironment(setting.left(equals), setting.mid(equals + 1));
    }
}
