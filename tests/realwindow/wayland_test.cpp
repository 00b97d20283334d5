// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The built game as a native Wayland client: under weston, nested in the rig's
// X server, at the output scales 1 and 2. It starts without a word on stderr,
// paints the exact fills, takes clicks, shows Done's box and ends with status 0
// by the close button of its title bar.
#include "rig/real_game.h"
#include "rig/screen_reading.h"
#include "rig/wayland_game.h"
#include "rig/weston_session.h"

#include "shared/expected.h"

#include <QRegularExpression>
#include <QTest>

using namespace quenlo::window;

namespace {

using namespace client_area;

QString gameProgram()
{
    return qEnvironmentVariable("QUENLO_GAME", QStringLiteral(QUENLO_GAME_PATH));
}

// The band of a square between its outline and its text, in device pixels: the
// fill alone shows there.
QRect fillBand(int row, int column, int scale)
{
    const QRect band = square(row, column).adjusted(1, 1, -1, 0);
    return {band.topLeft() * scale, QSize(band.width(), kFieldTextInset - 1) * scale};
}

// Every field of the first `rows` rows shows one of the fills, exactly, across
// the band above its digit; the rest are hidden. Empty, or the first field that does not.
QString checkFills(const QImage& shot, int rows, int scale)
{
    const QStringList letters = fieldLetters(shot);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const QChar letter = letters[r][c];
            if (r >= rows) {
                if (letter != QLatin1Char('B'))
                    return QStringLiteral("hidden field %1,%2 shows %3").arg(r).arg(c).arg(letter);
                continue;
            }
            if (!QStringLiteral("YRLW").contains(letter))
                return QStringLiteral("field %1,%2 shows %3 (0x%4), no fill of the game")
                    .arg(r).arg(c).arg(letter)
                    .arg(RealGame::fill(shot, r, c), 8, 16, QLatin1Char('0'));
            if (!allPixels(shot, fillBand(r, c, scale), RealGame::fill(shot, r, c)))
                return QStringLiteral("field %1,%2 is not one fill above its digit").arg(r).arg(c);
        }
    return {};
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void playsUnderACompositor_data();
    void playsUnderACompositor();
};

void WaylandTest::playsUnderACompositor_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 1") << 1;
    QTest::newRow("scale 2") << 2;
}

void WaylandTest::playsUnderACompositor()
{
    QFETCH(int, scale);
    // The output holds the window wherever the shell puts it; the X screen holds
    // the output, with room beside it for the pointer to leave it. Weston is the
    // window manager here.
    const QSize output(1300, 800);
    XSession x;
    x.setWindowManager(false);
    x.setScreenSize(output * scale + QSize(100, 100));
    QString problem = x.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    WestonSession weston(x);
    weston.setOutput(output, scale);
    problem = weston.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    WaylandGame game(weston, gameProgram());
    problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // A fresh puzzle: five rows of givens and empty fields, the sixth hidden. At
    // scale 2 the toolkit may show a frame or two drawn for scale 1 first, until
    // the compositor has told it the output's scale.
    const QImage fresh = game.shotWhen(
        [&](const QImage& shot) { return checkFills(shot, 5, scale).isEmpty(); });
    QCOMPARE(fresh.size(), QSize(kClientWidth, kClientHeight) * scale);
    problem = checkFills(fresh, 5, scale);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    static const QRegularExpression givenOrEmpty(QStringLiteral("^[YW]{10}$"));
    const QStringList letters = fieldLetters(fresh);
    for (int r = 0; r < 5; ++r)
        QVERIFY2(givenOrEmpty.match(letters[r]).hasMatch(), qPrintable(letters.join('/')));

    // A click selects an empty field, a digit button writes into it.
    const qsizetype first = letters.join(QString()).indexOf(QLatin1Char('W'));
    QVERIFY(first >= 0);
    const int row = int(first / kColumns), column = int(first % kColumns);
    auto shows = [&](QRgb fill) {
        const QImage shot = game.shotWhen([&](const QImage& candidate) {
            return RealGame::fill(candidate, row, column) == fill;
        });
        return RealGame::fill(shot, row, column) == fill && checkFills(shot, 5, scale).isEmpty();
    };
    QVERIFY(game.clickField(row, column));
    QVERIFY2(shows(colour::kRed), qPrintable(checkFills(game.shot(), 5, scale)));
    QVERIFY(game.clickButton(digitButton(7)));
    QVERIFY2(shows(colour::kLime), qPrintable(checkFills(game.shot(), 5, scale)));

    // Done shows its verdict in a box of its own, which Return closes.
    QVERIFY(!game.box());
    QVERIFY(game.clickButton(kDone));
    QVERIFY(QTest::qWaitFor([&] { return game.box().has_value(); }, 20000));
    const auto box = game.box();
    if (!box)
        QFAIL("the box went again");
    QCOMPARE(box->title, QLatin1String(expected::kVerdictTitle));
    QVERIFY(game.closeBox());

    // The close button of the title bar ends the game, at once and cleanly.
    QVERIFY(game.clickCloseButton());
    QCOMPARE(game.waitForExit(), 0);
    QCOMPARE(game.standardError(), QString());
    QCOMPARE(game.standardOutput(), QString());
}

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
