// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The built game started as careless or unlucky launchers start it: with closed
// standard descriptors, in a locale of another character set, where the
// toolkit cannot start, and with a control of its window missing.
#include "launching.h"

#include "app/start_failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

using namespace quenlo::window;
using quenlo::app::toolkitFailureLine;

namespace {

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
    void toolkitsOwnWordsPassedOn();
    void windowLacksAControl_data();
    void windowLacksAControl();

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

// Where the game's checks find nothing wrong, the toolkit's own words reach
// the player, in the form a plain Qt program gives them: a compositor's socket
// that accepts and at once closes ends the start with Qt's line, and what Qt
// said while falling back from Wayland to X goes out once the game runs.
void StartupTest::toolkitsOwnWordsPassedOn()
{
    QProcessEnvironment environment = cannotStartEnvironment();
    const QString socketPath = environment.value(QStringLiteral("XDG_RUNTIME_DIR"))
                               + QStringLiteral("/quenlo-closing-compositor");
    QFile::remove(socketPath);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening < 0)
        QFAIL("no socket for the compositor");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    QVERIFY(size_t(path.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the sockets API
    QVERIFY(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    QVERIFY(::listen(listening, 8) == 0);
    std::thread closer([listening] {
        for (int accepted; (accepted = ::accept(listening, nullptr, nullptr)) >= 0;)
            ::close(accepted);
    });
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketPath);
    QProcess closed;
    closed.setProcessEnvironment(environment);
    startTiedToDriver(closed, gameProgram(), {});
    const bool ended = closed.waitForFinished(20000);
    ::shutdown(listening, SHUT_RDWR); // ends the accept() of the closer
    closer.join();
    ::close(listening);
    QVERIFY2(ended, "the game did not end by itself");
    const QString said = QString::fromLocal8Bit(closed.readAllStandardError());
    QCOMPARE(closed.exitStatus(), QProcess::NormalExit);
    QVERIFY(closed.exitCode() != 0);
    // Qt's words differ: 6.4 says the connection broke, 6.8 and 6.11 that no
    // shell integration could be loaded.
    QVERIFY2(said.endsWith(QLatin1Char('\n'))
                 && said.contains(QLatin1String("wayland"), Qt::CaseInsensitive),
             qPrintable(said));

    RealGame game(x_, gameProgram());
    game.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland;xcb"));
    game.setEnvironment(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("quenlo-no-compositor"));
    game.setEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), environment.value(QStringLiteral("XDG_RUNTIME_DIR")));
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
    const QString fellBack = game.standardError();
    QVERIFY2(!fellBack.isEmpty(), "Qt said nothing of the Wayland plugin it could not load");
    for (const QString& line : fellBack.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(!line.startsWith(QLatin1Char(':')) && !line.startsWith(QLatin1String(" ")),
                 qPrintable(fellBack));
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

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
