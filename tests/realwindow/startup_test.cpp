// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The built game started as careless or unlucky launchers start it: with closed
// standard descriptors, with no display, on small and on scaled screens, and
// what it hands on to the browser it starts.
#include "rig/real_game.h"

#include "app/start_failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

using namespace quenlo::window;
using quenlo::app::toolkitFailureLine;

namespace {

using namespace layout;

QString gameProgram()
{
    return qEnvironmentVariable("QUENLO_GAME", QStringLiteral(QUENLO_GAME_PATH));
}

QList<QRect> everyButton()
{
    QList<QRect> buttons;
    for (int digit = 0; digit <= 9; ++digit)
        buttons << digitButton(digit);
    return buttons << kClear << kClearAll << kDone << kShow;
}

// A click selects the first empty field, and a digit button writes into it.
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

// The window with its frame, on the root.
QRect frameOnRoot(XSession& x, const RealGame& game)
{
    const QList<std::uint32_t> extents = x.cardinals(game.window(), "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return {};
    return x.rootGeometry(game.window())
        .adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
}

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// What the descriptors of a process lead to: "socket:[1234]", "pipe:[99]", "/dev/null".
QStringList openFiles(qint64 pid)
{
    QStringList files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(
             "/proc/" + std::to_string(pid) + "/fd", error)) {
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (!error)
            files << QString::fromStdString(target.string());
    }
    return files;
}


QMap<QString, QString> parseEnvironment(const QString& block)
{
    QMap<QString, QString> variables;
    for (const QString& entry : block.split(QLatin1Char('\0'), Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        variables.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return variables;
}

bool writeScript(const QString& path, const QString& text)
{
    QFile script(path);
    return script.open(QIODevice::WriteOnly) && script.write(text.toLocal8Bit()) == text.size()
           && script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ExeOwner);
}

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
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, screen->root,
                          static_cast<std::int16_t>(strip.x()), static_cast<std::int16_t>(strip.y()),
                          static_cast<std::uint16_t>(strip.width()),
                          static_cast<std::uint16_t>(strip.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_WINDOW_TYPE"),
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
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, partial.constData());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STRUT"),
                            XCB_ATOM_CARDINAL, 32, 4, strut.constData());
        xcb_map_window(connection_, window);
        xcb_flush(connection_);
        window_ = window;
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

// The locale variables of a start: "NAME=value" sets one, "NAME" removes it.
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

// The locale a fresh root or a minimal installation starts in: none at all.
const QStringList kNoLocale{QStringLiteral("LANG"), QStringLiteral("LC_ALL"), QStringLiteral("LC_CTYPE")};

// Sets the variables of `settings` ("NAME=value", or "NAME" to remove it; each
// name once) in this process for its lifetime.
class ProcessEnvironment {
public:
    explicit ProcessEnvironment(const QStringList& settings)
    {
        for (const QString& setting : settings) {
            const QByteArray name = setting.section(QLatin1Char('='), 0, 0).toLocal8Bit();
            saved_.append({name, qEnvironmentVariableIsSet(name.constData())
                                     ? std::optional(qgetenv(name.constData()))
                                     : std::nullopt});
            if (setting.contains(QLatin1Char('=')))
                qputenv(name.constData(), setting.section(QLatin1Char('='), 1).toLocal8Bit());
            else
                qunsetenv(name.constData());
        }
    }
    ~ProcessEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value.has_value())
                qputenv(name.constData(), value.value_or(QByteArray()));
            else
                qunsetenv(name.constData());
        }
    }
    ProcessEnvironment(const ProcessEnvironment&) = delete;
    ProcessEnvironment& operator=(const ProcessEnvironment&) = delete;

private:
    QList<QPair<QByteArray, std::optional<QByteArray>>> saved_;
};

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closedStandardDescriptors_data();
    void closedStandardDescriptors();
    void silentInAnyLocale_data();
    void silentInAnyLocale();
    void toolkitCannotStart_data();
    void toolkitCannotStart();
    void failureFoundWithoutQtsWords_data();
    void failureFoundWithoutQtsWords();
    void windowLacksAControl_data();
    void windowLacksAControl();
    void smallScreens_data();
    void smallScreens();
    void staysAtItsPlaceWhereItFits();
    void keepsClearOfPanels_data();
    void keepsClearOfPanels();
    void browserInheritsNothing_data();
    void browserInheritsNothing();

private:
    QProcessEnvironment cannotStartEnvironment() const;
    static QString endsWithOneLine(const QString& program, const QProcessEnvironment& environment,
                                   const QStringList& said);

    XSession x_;
};

void StartupTest::initTestCase()
{
    const QString problem = startSession(x_, x_.screenSize());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void StartupTest::closedStandardDescriptors_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("stderr closed") << QStringLiteral("2>&-") << QList<int>{2};
    QTest::newRow("all three closed") << QStringLiteral("<&- >&- 2>&-") << QList<int>{0, 1, 2};
}

// Started as a launcher that closes them would start it; the website item makes
// the toolkit warn that it finds no browser.
void StartupTest::closedStandardDescriptors()
{
    QFETCH(QString, closing);
    QFETCH(QList<int>, closed);
    const QString noBrowser = x_.tempPath() + QStringLiteral("/no-browser");
    QVERIFY(QDir().mkpath(noBrowser));

    RealGame game(x_, QStringLiteral("/bin/sh"));
    game.setEnvironment(QStringLiteral("PATH"), noBrowser);
    game.setEnvironment(QStringLiteral("BROWSER"), {});
    game.setEnvironment(QStringLiteral("DEFAULT_BROWSER"), {});
    const QString problem = game.start(
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" ") + closing, gameProgram()});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const int descriptor : closed)
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/fd/%2").arg(game.pid()).arg(descriptor))
                     .symLinkTarget(),
                 QStringLiteral("/dev/null"));

    QVERIFY(game.menu({"Help", "\"Mindquarry\" website"}));
    QVERIFY(!game.box());
    const QString works = clickAndDigitWork(game, 3);
    QVERIFY2(works.isEmpty(), qPrintable(works));
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void StartupTest::silentInAnyLocale_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::newRow("no locale variables") << kNoLocale;
    QTest::newRow("LC_ALL=C over a UTF-8 LANG")
        << QStringList{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LC_ALL=C"), QStringLiteral("LC_CTYPE")};
    QTest::newRow("LANG=POSIX") << QStringList{QStringLiteral("LANG=POSIX"), QStringLiteral("LC_ALL"),
                                               QStringLiteral("LC_CTYPE")};
}

// A locale whose character set is not UTF-8: the game starts and plays
// without a word on stdout or stderr.
void StartupTest::silentInAnyLocale()
{
    QFETCH(QStringList, locale);
    RealGame game(x_, gameProgram());
    setLocale(game, locale);
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString works = clickAndDigitWork(game, 5);
    QVERIFY2(works.isEmpty(), qPrintable(works));
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
    QCOMPARE(game.output(), QString());
}

void StartupTest::toolkitCannotStart_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value"); // null: unset
    QTest::addColumn<QStringList>("said");
    QTest::newRow("no display") << QStringLiteral("DISPLAY") << QString()
                                << QStringList{"DISPLAY is not set", "graphical session"};
    QTest::newRow("dead display") << QStringLiteral("DISPLAY") << QStringLiteral(":65000")
                                  << QStringList{"\":65000\"", "graphical session"};
    QTest::newRow("unknown platform")
        << QStringLiteral("QT_QPA_PLATFORM") << QStringLiteral("nonsense")
        << QStringList{"\"nonsense\"", "unset QT_QPA_PLATFORM", "xcb"};
    // The test's runtime folder holds no compositor's socket.
    QTest::newRow("no Wayland compositor")
        << QStringLiteral("QT_QPA_PLATFORM") << QStringLiteral("wayland")
        << QStringList{"Wayland display \"wayland-0\"", "graphical session"};
    // The framebuffer plugin starts without a screen where its device is missing.
    QTest::newRow("no screen")
        << QStringLiteral("QT_QPA_PLATFORM")
        << QStringLiteral("linuxfb:fb=/dev/quenlo-no-such-framebuffer")
        << QStringList{"\"linuxfb\"", "no screen", "graphical session"};
}

// One line that says why and what to try, and status 1: no abort, no core dump.
void StartupTest::toolkitCannotStart()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QStringList, said);
    QProcessEnvironment environment = cannotStartEnvironment();
    if (value.isNull())
        environment.remove(variable);
    else
        environment.insert(variable, value);
    const QString problem = endsWithOneLine(gameProgram(), environment, said);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void StartupTest::failureFoundWithoutQtsWords_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("said"); // by the toolkit
    QTest::addColumn<QStringList>("line");
    // Words of no Qt version: whatever can be checked is found without them.
    const QString reworded = QStringLiteral("Der Fenster-Server antwortet nicht.");
    QTest::newRow("no display")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY"} << reworded
        << QStringList{"DISPLAY is not set", "graphical session"};
    QTest::newRow("no display, by default")
        << QStringList{"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "DISPLAY"} << reworded
        << QStringList{"DISPLAY is not set"};
    QTest::newRow("dead display")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:65000"} << reworded
        << QStringList{"display \":65000\"", "set DISPLAY"};
    QTest::newRow("unknown platform")
        << QStringList{"QT_QPA_PLATFORM=nonsense:option=1"} << reworded
        << QStringList{"\"nonsense\"", "unset QT_QPA_PLATFORM", "xcb", "offscreen"};
    QTest::newRow("no Wayland compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=quenlo-no-compositor"}
        << reworded << QStringList{"Wayland display \"quenlo-no-compositor\""};
    // A running X server that still refused: here only Qt's words can tell.
    const QString running = QStringLiteral("DISPLAY=") + x_.display();
    QTest::newRow("refused by a running display")
        << QStringList{"QT_QPA_PLATFORM=xcb", running}
        << QStringLiteral("qt.qpa.xcb: could not connect to display ") + x_.display()
        << QStringList{"cannot connect to the display \"" + x_.display() + "\""};
    QTest::newRow("failed on a running display")
        << QStringList{"QT_QPA_PLATFORM=xcb", running} << reworded
        << QStringList{"window system \"xcb\" cannot be started"};
}

// The line for a start that failed, from the checks of the platform, its
// plugin and its display, whatever the toolkit's messages say.
void StartupTest::failureFoundWithoutQtsWords()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    QFETCH(QStringList, line);
    const ProcessEnvironment set(environment);
    const QString found = toolkitFailureLine(said);
    for (const QString& part : line)
        QVERIFY2(found.contains(part), qPrintable(found));
}

void StartupTest::windowLacksAControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("kind");
    QTest::newRow("a square") << QStringLiteral("shGrid37") << QStringLiteral("TShape");
    QTest::newRow("a field's text") << QStringLiteral("laGrid00") << QStringLiteral("TStaticText");
    QTest::newRow("a sum") << QStringLiteral("laSum9") << QStringLiteral("TStaticText");
}

// The game built with a control of its window hidden by name: it says which
// one is missing, in one line, and ends with status 1 instead of aborting.
void StartupTest::windowLacksAControl()
{
    QFETCH(QString, control);
    QFETCH(QString, kind);
    QProcessEnvironment environment = cannotStartEnvironment();
    environment.insert(QStringLiteral("QUENLO_HIDDEN_CONTROL"), control);
    const QString problem = endsWithOneLine(
        QStringLiteral(QUENLO_WITHOUT_CONTROL_PATH), environment,
        {QStringLiteral("cannot build the window"), QStringLiteral("%1 named \"%2\"").arg(kind, control)});
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The environment of a start that is to fail: the test's X server, a runtime
// folder of its own (so that the toolkit has nothing to warn about it), no
// Wayland and no plugin debugging.
QProcessEnvironment StartupTest::cannotStartEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_DEBUG_PLUGINS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), x_.display());
    const QString runtime = x_.tempPath() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

// Runs the program, which must end by itself with status 1 and a single line
// on stderr, ours, that holds every part of `said`. Empty, or what was wrong.
QString StartupTest::endsWithOneLine(const QString& program, const QProcessEnvironment& environment,
                                     const QStringList& said)
{
    QProcess game;
    game.setProcessEnvironment(environment);
    startTiedToDriver(game, program, {});
    if (!game.waitForFinished(20000))
        return QStringLiteral("the game did not end by itself");
    const QString error = QString::fromLocal8Bit(game.readAllStandardError());
    const QByteArray output = game.readAllStandardOutput();
    if (game.exitStatus() != QProcess::NormalExit || game.exitCode() != 1)
        return QStringLiteral("the game ended %1 with %2, not with status 1; it said:\n%3")
            .arg(game.exitStatus() == QProcess::NormalExit ? "normally" : "by a crash")
            .arg(game.exitCode())
            .arg(error);
    if (!output.isEmpty())
        return QStringLiteral("the game wrote to stdout: ") + QString::fromLocal8Bit(output);
    if (!error.endsWith(QLatin1Char('\n')) || error.count(QLatin1Char('\n')) != 1
        || !error.startsWith(QLatin1String("quenlo: ")))
        return QStringLiteral("not one line of ours on stderr:\n") + error;
    for (const QString& part : said)
        if (!error.contains(part))
            return QStringLiteral("the line does not say \"%1\": %2").arg(part, error);
    return {};
}

void StartupTest::smallScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("scale");
    QTest::newRow("1280 x 720") << QSize(1280, 720) << 1;
    QTest::newRow("2560 x 1440 at scale 2") << QSize(2560, 1440) << 2;
}

// The window is too wide for the screen at 314, 8: it moves left just far
// enough for its frame, close box included, and every button to be on it.
void StartupTest::smallScreens()
{
    QFETCH(QSize, screen);
    QFETCH(int, scale);
    XSession x;
    const QString started = startSession(x, screen);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    RealGame game(x, gameProgram());
    game.setScale(scale);
    game.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The close box lies in the frame, at the right end of its title bar.
    const QRect onScreen(QPoint(0, 0), screen);
    // The game moves its window once the window manager has framed it.
    QVERIFY2(QTest::qWaitFor([&] { return onScreen.contains(frameOnRoot(x, game)); }, 10000),
             qPrintable(describe(frameOnRoot(x, game))));
    const QRect frame = frameOnRoot(x, game);
    // Moved just enough: its right edge within a logical pixel of the screen's,
    // the top left as it was where the window fits, i.e. at the top.
    QVERIFY2(onScreen.right() - frame.right() < scale, qPrintable(describe(frame)));
    QCOMPARE(frame.top(), kWindowPosition.y() * scale);

    game.updateGeometry();
    for (const QRect& button : everyButton()) {
        const QRect onRoot(game.clientOrigin() + button.topLeft() * scale, button.size() * scale);
        QVERIFY2(onScreen.contains(onRoot), qPrintable(describe(onRoot)));
    }
    const QString works = clickAndDigitWork(game, 9); // the button farthest right
    QVERIFY2(works.isEmpty(), qPrintable(works));
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void StartupTest::staysAtItsPlaceWhereItFits()
{
    XSession x;
    const QString started = startSession(x, {1600, 900});
    QVERIFY2(started.isEmpty(), qPrintable(started));
    RealGame game(x, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(frameOnRoot(x, game).topLeft(), kWindowPosition);
    // Still there once the game has handled all it had to.
    QVERIFY(game.settle());
    QCOMPARE(frameOnRoot(x, game).topLeft(), kWindowPosition);
    const QString works = clickAndDigitWork(game, 9);
    QVERIFY2(works.isEmpty(), qPrintable(works));
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void StartupTest::keepsClearOfPanels_data()
{
    QTest::addColumn<QRect>("strip");
    QTest::addColumn<QList<std::uint32_t>>("strut"); // left, right, top, bottom
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("panel on the top") << QRect(0, 0, 1600, 40) << QList<std::uint32_t>{0, 0, 40, 0}
                                      << QPoint(314, 40);
    QTest::newRow("panel on the left") << QRect(0, 0, 400, 900) << QList<std::uint32_t>{400, 0, 0, 0}
                                       << QPoint(400, 8);
}

// The screen's available area leaves the desktop's panels out.
void StartupTest::keepsClearOfPanels()
{
    QFETCH(QRect, strip);
    QFETCH(QList<std::uint32_t>, strut);
    QFETCH(QPoint, expected);
    XSession x;
    const QString started = startSession(x, {1600, 900});
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const Panel panel(x.display(), strip, strut);
    // The window manager takes the panel's strip out of the work area.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return x.cardinals(x.root(), "_NET_WORKAREA").value(0) == strut[0]
                && x.cardinals(x.root(), "_NET_WORKAREA").value(1) == strut[2];
        },
        10000));
    RealGame game(x, gameProgram());
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    (void)QTest::qWaitFor([&] { return frameOnRoot(x, game).topLeft() == expected; }, 10000);
    QCOMPARE(frameOnRoot(x, game).topLeft(), expected);
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

void StartupTest::browserInheritsNothing_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::newRow("the tests' locale") << QStringList();
    // The game starts the toolkit in a UTF-8 character set here.
    QTest::newRow("no locale variables") << kNoLocale;
}

// The website item starts the desktop's opener: a script of ours that notes its
// environment and what its descriptors lead to.
void StartupTest::browserInheritsNothing()
{
    QFETCH(QStringList, locale);
    // A session bus of its own, so that the game holds a D-Bus connection too.
    QProcess bus;
    startTiedToDriver(bus, QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
    QVERIFY(bus.waitForStarted(10000));
    while (!bus.canReadLine() && bus.waitForReadyRead(10000)) {
    }
    const QString address = QString::fromLocal8Bit(bus.readLine()).trimmed();
    QVERIFY2(address.startsWith(QLatin1String("unix:")), qPrintable(address));

    const QString bin = x_.tempPath() + QStringLiteral("/opener-bin");
    const QString noted = x_.tempPath() + QStringLiteral("/opener");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir(noted).removeRecursively()); // what the row before noted
    QVERIFY(QDir().mkpath(noted));
    QVERIFY(writeScript(bin + QStringLiteral("/xdg-open"),
                        QStringLiteral("#!/bin/sh\n"
                                       "cat /proc/$$/environ > '%1/environ'\n"
                                       "for f in /proc/$$/fd/*; do readlink \"$f\"; done > '%1/fds'\n"
                                       ": > '%1/done'\n")
                            .arg(noted)));

    RealGame game(x_, gameProgram());
    game.setEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    game.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    setLocale(game, locale);
    const QString problem = game.start({}, bin);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QMap<QString, QString> started =
        parseEnvironment(fileText(QStringLiteral("/proc/%1/environ").arg(game.pid())));
    QCOMPARE(started.value(QStringLiteral("QT_QPA_PLATFORM")), QStringLiteral("xcb"));

    QVERIFY(game.menu({"Help", "\"Mindquarry\" website"}));
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(noted + QStringLiteral("/done")); },
                            10000));
    // Its X connection and its D-Bus connection at least.
    const QStringList sockets = openFiles(game.pid()).filter(QStringLiteral("socket:"));
    QVERIFY2(sockets.size() >= 2, qPrintable(sockets.join(' ')));

    const QStringList inherited =
        fileText(noted + QStringLiteral("/fds")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& socket : sockets)
        QVERIFY2(!inherited.contains(socket),
                 qPrintable(socket + QStringLiteral(" of the game is open in the opener: ")
                            + inherited.join(' ')));

    const QMap<QString, QString> handedOn = parseEnvironment(fileText(noted + QStringLiteral("/environ")));
    QStringList changed;
    for (auto variable = handedOn.cbegin(); variable != handedOn.cend(); ++variable)
        if (started.value(variable.key(), QStringLiteral("(unset)")) != variable.value())
            changed << variable.key() + QLatin1Char('=') + variable.value();
    for (auto variable = started.cbegin(); variable != started.cend(); ++variable)
        if (!handedOn.contains(variable.key()))
            changed << variable.key() + QStringLiteral(" removed");
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral(", "))));

    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
    bus.terminate();
    QVERIFY(bus.waitForFinished(10000));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
