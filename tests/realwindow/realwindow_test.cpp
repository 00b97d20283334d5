// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The built game on a real X server with a window manager: started, clicked,
// driven through its menus and read back pixel by pixel from screenshots.
#include "rig/real_game.h"
#include "stress/real_game_driver.h"
#include "rig/screen_reading.h"
#include "stress/random_play.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <set>

using namespace quenlo::window;

namespace {

using namespace client_area;

int countInColumn(const QStringList& letters, int rows, int column, QChar letter)
{
    int count = 0;
    for (int r = 0; r < rows; ++r)
        count += letters[r][column] == letter;
    return count;
}

// The puzzle as laid out for `rows` rows: those rows hold only givens and empty
// fields, the rest are hidden, the sums stand under the last row, and every
// column has between `least` and `most` givens.
QString checkFreshPuzzle(const QImage& shot, int rows, int least, int most)
{
    const QStringList letters = fieldLetters(shot);
    const QRgb background = shot.pixel(kBackgroundProbe);
    if (background == kWhite.rgb() || background == kYellow.rgb())
        return QStringLiteral("the window background is white or yellow");
    static const QRegularExpression fresh(QStringLiteral("^[YW]{10}$"));
    for (int r = 0; r < kRows; ++r) {
        if (r < rows && !fresh.match(letters[r]).hasMatch())
            return QStringLiteral("row %1 of a new puzzle shows %2").arg(r).arg(letters[r]);
        for (int c = 0; r >= rows && c < kColumns; ++c)
            if (!hiddenLooksBare(shot, r, c, rows, background))
                return QStringLiteral("hidden field %1,%2 is drawn").arg(r).arg(c);
    }
    for (int c = 0; c < kColumns; ++c) {
        const int givens = countInColumn(letters, rows, c, 'Y');
        if (givens < least || givens > most)
            return QStringLiteral("column %1 has %2 givens, not %3..%4 (%5)")
                .arg(c).arg(givens).arg(least).arg(most).arg(letters.join('/'));
    }
    for (int bandRows = 4; bandRows <= 6; ++bandRows)
        if (anyPixel(shot, sumBand(bandRows), colour::kBlue) != (bandRows == rows))
            return QStringLiteral("blue sums %1 under %2 rows with %3 rows on screen")
                .arg(bandRows == rows ? "missing" : "drawn").arg(bandRows).arg(rows);
    return {};
}

// The first field, row by row, that shows one of the wanted letters and comes after
// `after` (as column x, row y); {-1, -1} if there is none.
QPoint firstField(const QStringList& letters, const QString& wanted, QPoint after = {-1, -1})
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (wanted.contains(letters[r][c]) && r * kColumns + c > after.y() * kColumns + after.x())
                return {c, r};
    return {-1, -1};
}

// The game still takes a click: a white or lime field turns red, and back.
QString respondsToClicks(RealGame& game)
{
    const QStringList before = fieldLetters(game.shot());
    const QPoint field = firstField(before, QStringLiteral("WL"));
    if (field.x() < 0)
        return QStringLiteral("no changeable field to click");
    const int r = field.y(), c = field.x();
    if (!game.clickField(r, c))
        return QStringLiteral("the game does not answer");
    const QImage selected = game.shotWhen(
        [&](const QImage& shot) { return RealGame::fill(shot, r, c) == kRed.rgb(); });
    if (RealGame::fill(selected, r, c) != kRed.rgb())
        return QStringLiteral("a click on %1,%2 did not select it").arg(r).arg(c);
    if (!game.clickField(r, c) || fieldLetters(game.shot())[r][c] != before[r][c])
        return QStringLiteral("a second click on %1,%2 did not restore it").arg(r).arg(c);
    return {};
}

// The game built with these tests, or another binary named by QUENLO_GAME.
QString gameProgram()
{
    return qEnvironmentVariable("QUENLO_GAME", QStringLiteral(QUENLO_GAME_PATH));
}

int environmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class RealWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWhereAndHowItIsLaidOut();
    void argumentsChangeNothing();
    void newPuzzlesOfEachSize_data();
    void newPuzzlesOfEachSize();
    void selectWriteCheckAndShow();
    void messageBoxes_data();
    void messageBoxes();
    void websiteGoesToTheBrowser();
    void exitFromTheMenu();
    void randomPlay();

private:
    XSession x_;
};

void RealWindowTest::initTestCase()
{
    const QString problem = x_.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    qInfo("X server %s", qPrintable(x_.display()));
}

void RealWindowTest::startsWhereAndHowItIsLaidOut()
{
    RealGame game(x_, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Frame at 314,8; inside it the menu bar over a 1106 x 639 client area.
    const QList<std::uint32_t> frame = x_.cardinals(game.window(), "_NET_FRAME_EXTENTS");
    QCOMPARE(frame.size(), 4); // left, right, top, bottom
    const QRect inside = x_.rootGeometry(game.window());
    QCOMPARE(inside.topLeft() - QPoint(int(frame[0]), int(frame[2])), kWindowPosition);
    QCOMPARE(inside.width(), kClientWidth);
    // The client area starts where the grid's top outline, 600 black pixels wide,
    // stands 224 pixels above; from there down the window is 639 high.
    const QImage window = x_.grab(inside);
    int outline = -1;
    for (int y = 0; y < window.height() && outline < 0; ++y)
        if (allPixels(window, {kGridLeft, y, kFieldSize * kColumns, 1}, 0xff000000))
            outline = y;
    const int menuBar = outline - kGridTop;
    QVERIFY2(menuBar >= 15 && menuBar <= 60, qPrintable(QString::number(outline)));
    QCOMPARE(inside.height(), menuBar + kClientHeight);

    // Motif hints: functions and decorations given, neither offers maximise
    // (nor "all", which would mean every one not listed).
    const QList<std::uint32_t> motif = x_.cardinals(game.window(), "_MOTIF_WM_HINTS");
    QVERIFY(motif.size() >= 3);
    constexpr std::uint32_t kAll = 0x1, kMaximizeFunction = 0x10, kCloseFunction = 0x20,
                            kMinimizeFunction = 0x08, kMaximizeDecoration = 0x40;
    QCOMPARE(motif[0] & 0x3u, 0x3u);
    QCOMPARE(motif[1] & (kAll | kMaximizeFunction), 0u);
    QCOMPARE(motif[1] & (kCloseFunction | kMinimizeFunction), kCloseFunction | kMinimizeFunction);
    QCOMPARE(motif[2] & (kAll | kMaximizeDecoration), 0u);

    // The icon at the one size it offers: width, height, then width x height pixels.
    const QList<std::uint32_t> icon = x_.cardinals(game.window(), "_NET_WM_ICON");
    std::set<std::uint32_t> sizes;
    bool drawn = false;
    for (qsizetype at = 0; at + 2 <= icon.size();) {
        const std::uint32_t width = icon[at], height = icon[at + 1];
        QCOMPARE(width, height);
        QVERIFY(at + 2 + qsizetype(width) * height <= icon.size());
        for (qsizetype i = at + 2; i < at + 2 + qsizetype(width) * height; ++i)
            drawn = drawn || (icon[i] >> 24) != 0;
        sizes.insert(width);
        at += 2 + qsizetype(width) * height;
    }
    QCOMPARE(sizes, (std::set<std::uint32_t>{32}));
    QVERIFY(drawn);

    // Five rows at level 1; the sixth hidden.
    const QImage shot = game.shot();
    const QString puzzle = checkFreshPuzzle(shot, 5, 2, 4);
    QVERIFY2(puzzle.isEmpty(), qPrintable(puzzle));

    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

// Toolkit options on the command line are not the toolkit's: the window looks
// the same pixel for pixel wherever the random puzzle does not show.
void RealWindowTest::argumentsChangeNothing()
{
    auto capture = [&](const QStringList& arguments, QRect* frame, QImage* window) {
        RealGame game(x_, gameProgram());
        QString problem = game.start(arguments);
        if (!problem.isEmpty())
            return problem;
        const QList<std::uint32_t> extents = x_.cardinals(game.window(), "_NET_FRAME_EXTENTS");
        *frame = game.windowGeometry().adjusted(-int(extents.value(0)), -int(extents.value(2)),
                                                int(extents.value(1)), int(extents.value(3)));
        // The pointer rests off the window so that nothing shows a hover.
        if (!game.movePointerAway() || !game.settle())
            return QStringLiteral("the game does not answer");
        *window = x_.grab(game.windowGeometry());
        if (!game.closeThroughWindowManager() || game.waitForExit() != 0)
            return QStringLiteral("the game did not end with status 0");
        return QString();
    };
    QRect plainFrame, argumentFrame;
    QImage plain, withArguments;
    QString problem = capture({}, &plainFrame, &plain);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = capture({QStringLiteral("-reverse"), QStringLiteral("-style"),
                       QStringLiteral("windows"), QStringLiteral("--foo"),
                       QStringLiteral("-title"), QStringLiteral("Other")},
                      &argumentFrame, &withArguments);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(argumentFrame, plainFrame);
    QCOMPARE(withArguments.size(), plain.size());

    const int menuBar = plain.height() - kClientHeight;
    auto puzzleShows = [&](int x, int y) {
        const QPoint client(x, y - menuBar);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (square(r, c).adjusted(1, 1, -1, -1).contains(client))
                    return true;
        return sumBand(5).contains(client);
    };
    int differing = 0;
    QPoint firstDifference;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (!puzzleShows(x, y) && plain.pixel(x, y) != withArguments.pixel(x, y)
                && differing++ == 0)
                firstDifference = QPoint(x, y);
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                            .arg(differing).arg(firstDifference.x())
                                            .arg(firstDifference.y())));
}

void RealWindowTest::newPuzzlesOfEachSize_data()
{
    QTest::addColumn<QStringList>("sizes");  // size item chosen before each New
    QTest::addColumn<QStringList>("levels"); // level item chosen before each New
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("least");
    QTest::addColumn<QList<int>>("most");

    QTest::newRow("4, 6, then 4 at level 2")
        << QStringList{"4 x 10", "6 x 10", "4 x 10"} << QStringList{"Level 1", "Level 1", "Level 2"}
        << QList<int>{4, 6, 4} << QList<int>{2, 3, 2} << QList<int>{3, 5, 2};
    QTest::newRow("6 at level 2, then 5")
        << QStringList{"6 x 10", "5 x 10"} << QStringList{"Level 2", "Level 1"}
        << QList<int>{6, 5} << QList<int>{2, 2} << QList<int>{4, 4};
}

void RealWindowTest::newPuzzlesOfEachSize()
{
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, levels);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, least);
    QFETCH(QList<int>, most);

    RealGame game(x_, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (qsizetype step = 0; step < sizes.size(); ++step) {
        // The options only mark the next puzzle: the screen stays as it is.
        const QImage before = game.shot();
        QVERIFY(game.menu({"Options", "Puzzle size", sizes[step]}));
        QVERIFY(game.menu({"Options", "Difficulty", levels[step]}));
        QVERIFY2(game.shot() == before, qPrintable(sizes[step] + ", " + levels[step]));

        QVERIFY(game.menu({"Puzzle", "New"}));
        const QImage shot = game.shotWhen([&](const QImage& s) {
            return checkFreshPuzzle(s, rows[step], least[step], most[step]).isEmpty();
        });
        const QString puzzle = checkFreshPuzzle(shot, rows[step], least[step], most[step]);
        QVERIFY2(puzzle.isEmpty(), qPrintable(sizes[step] + ", " + levels[step] + ": " + puzzle));
    }
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void RealWindowTest::selectWriteCheckAndShow()
{
    RealGame game(x_, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList start = fieldLetters(game.shot());
    const QPoint first = firstField(start, QStringLiteral("W"));
    const QPoint second = firstField(start, QStringLiteral("W"), first);
    QVERIFY(second.x() >= 0);
    auto fillAt = [&](QPoint field) {
        const QImage shot = game.shot();
        return RealGame::fill(shot, field.y(), field.x());
    };

    QVERIFY(game.clickField(first.y(), first.x()));
    QCOMPARE(fillAt(first), kRed.rgb());
    QVERIFY(game.clickField(first.y(), first.x()));
    QCOMPARE(fillAt(first), kWhite.rgb());

    // A 7 in the second field: lime, with a dark digit in the middle of it.
    QVERIFY(game.clickField(second.y(), second.x()));
    QVERIFY(game.clickButton(digitButton(7)));
    const QImage written = game.shot();
    QCOMPARE(RealGame::fill(written, second.y(), second.x()), kLime.rgb());
    QVERIFY(!allPixels(written, square(second.y(), second.x()).adjusted(20, 20, -20, -20),
                       kLime.rgb()));

    // Done on a nearly empty grid fails, in a real box on top of the window.
    QVERIFY(!game.box());
    QVERIFY(game.clickButton(kDone));
    const std::optional<RealGame::Box> box = game.boxOnceOpen();
    if (!box)
        QFAIL("no message box");
    QCOMPARE(box->title, QStringLiteral("Quenlo"));
    QVERIFY(game.closeBox());
    QVERIFY(!game.box());

    // Show: every field that is not given now holds its digit on lime.
    QVERIFY(game.clickButton(kShow));
    const QStringList shown = fieldLetters(game.shot());
    for (int r = 0; r < kRows; ++r) {
        QString expected = start[r];
        expected.replace('W', 'L');
        QCOMPARE(shown[r], expected);
    }

    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void RealWindowTest::messageBoxes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");
    QTest::newRow("About") << "About" << "About \"Quenlo\"";
    QTest::newRow("licence") << "Source and copyright" << "Quenlo licence";
}

void RealWindowTest::messageBoxes()
{
    QFETCH(QString, item);
    QFETCH(QString, title);

    RealGame game(x_, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QImage before = game.shot();
    QVERIFY(game.menu({"Help", item}));
    // The area under the box is repainted a pass after it closed.
    const std::optional<RealGame::Box> box = game.boxOnceOpen();
    if (!box)
        QFAIL("no message box");
    QCOMPARE(box->title, title);
    QVERIFY(game.closeBox());
    QVERIFY(!game.box());
    QVERIFY(game.shotWhen([&](const QImage& shot) { return shot == before; }) == before);
    const QString responds = respondsToClicks(game);
    QVERIFY2(responds.isEmpty(), qPrintable(responds));

    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void RealWindowTest::websiteGoesToTheBrowser()
{
    // The desktop's opener is a script of ours that notes its arguments.
    const QString bin = x_.tempPath() + QStringLiteral("/bin");
    const QString calls = x_.tempPath() + QStringLiteral("/xdg-open.calls");
    QVERIFY(QDir().mkpath(bin));
    QFile::remove(calls);
    QFile opener(bin + QStringLiteral("/xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '<%s>' \"$a\"; done >> '%1'\n"
                                "echo >> '%1'\n").arg(calls).toLocal8Bit());
    opener.close();
    QVERIFY(opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner));

    RealGame game(x_, gameProgram());
    const QString problem = game.start({}, bin);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(game.menu({"Help", "\"Mindquarry\" website"}));
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(calls).size() > 0; }, 10000));
    QFile log(calls);
    QVERIFY(!game.box());
    const QString responds = respondsToClicks(game);
    QVERIFY2(responds.isEmpty(), qPrintable(responds));

    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString noted = QString::fromLocal8Bit(log.readAll());
    QCOMPARE(noted, QStringLiteral("<%1>\n").arg(QUENLO_TEST_WEBSITE));
    QVERIFY(QUrl(QUENLO_TEST_WEBSITE).scheme() == QLatin1String("https"));
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void RealWindowTest::exitFromTheMenu()
{
    RealGame game(x_, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // In the middle of a puzzle: a field selected, one written.
    const QStringList letters = fieldLetters(game.shot());
    const QPoint field = firstField(letters, QStringLiteral("W"));
    QVERIFY(game.clickField(field.y(), field.x()));
    QVERIFY(game.clickButton(digitButton(3)));
    QVERIFY(game.menu({"Puzzle", "Exit"}));
    QCOMPARE(game.waitForExit(), 0);
}

// Random play on the real program: the player, the checks, the model and the
// shrinker of the offscreen random play, done with the pointer, the keyboard and
// the menus and checked after every action on a shot of the window. The seed is
// printed; QUENLO_STRESS_SEED and QUENLO_STRESS_ACTIONS change it. A fresh game
// has a puzzle of its own, so a failure that needs its puzzle may not shrink.
void RealWindowTest::randomPlay()
{
    const auto seed = std::uint64_t(environmentNumber("QUENLO_STRESS_SEED", 20240611));
    const int actions = environmentNumber("QUENLO_STRESS_ACTIONS", 300);
    qInfo("random play: seed %llu, %d actions", static_cast<unsigned long long>(seed), actions);
    const DriverFactory driver = RealGameDriver::factory(x_, gameProgram());
    Coverage coverage;
    if (auto failure = playRandomly(driver, seed, actions, coverage)) {
        constexpr int kMaxReplays = 40; // each one starts the game afresh
        int replays = 0;
        const std::size_t played = failure->actions.size();
        const Failure shrunk = shrink(driver, std::move(*failure), kMaxReplays, replays);
        QFAIL(qPrintable(report(seed, played, shrunk, replays)));
    }
    qInfo("%s", qPrintable(coverage.describe()));
    // The screen does not show the solution, so play never solves a puzzle;
    // it must still fail one and reveal it.
    QVERIFY2(coverage.phases[static_cast<std::size_t>(Phase::Failed)] > 0
                 && coverage.phases[static_cast<std::size_t>(Phase::Revealed)] > 0,
             qPrintable(coverage.describe()));
}

QTEST_GUILESS_MAIN(RealWindowTest)
#include "realwindow_test.moc"
