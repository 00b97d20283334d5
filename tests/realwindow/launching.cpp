// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "launching.h"

#include <QTest>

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
