// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A screen reader started after the game: the desktop's accessibility comes on
// while the game runs, and the game must then join the AT-SPI bus. The test runs
// in a session bus of its own, where it starts and switches at-spi2-core's bus
// launcher itself; atspi_probe.py looks for the game on the bus.
#include "rig/accessibility_bus.h"
#include "rig/atspi_probe.h"
#include "rig/real_game.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTest>

using namespace quenlo::window;

namespace {

// Runs atspi_probe.py for the game; its output, or a null string if it failed.
QString probe(const RealGame& game, const QString& command)
{
    QString problem;
    const QByteArray output = runAtspiProbe(QProcessEnvironment::systemEnvironment(), game.pid(),
                                            {command}, problem);
    return problem.isEmpty() ? QString::fromUtf8(output) : QString();
}

bool onTheBus(const RealGame& game)
{
    return probe(game, QStringLiteral("present")).trimmed() == QLatin1String("yes");
}

// The desktop's switch: the launcher's IsEnabled property on the session bus,
// which a screen reader turns on when it starts.
bool switchAccessibility(bool on)
{
    QDBusMessage set = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
        << QVariant::fromValue(QDBusVariant(on));
    return QDBusConnection::sessionBus().call(set).type() == QDBusMessage::ReplyMessage;
}

} // namespace

class LateAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void joinsWhenAccessibilityComesOn_data();
    void joinsWhenAccessibilityComesOn();

private:
    // Starts the bus launcher with accessibility on or off. It does not publish
    // the bus on the X root window, as on Wayland: the game must learn of it
    // through the session bus.
    void startLauncher(bool on);

    XSession x_;
    AccessibilityBus bus_;
};

void LateAccessibilityTest::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
             "run inside dbus-run-session (CTest does)");
    const QString problem = x_.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void LateAccessibilityTest::cleanup()
{
    bus_.stop();
    // The launcher's accessibility bus goes with it; wait until its name is free.
    QVERIFY(QTest::qWaitFor([] {
        return !QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.a11y.Bus"));
    }, 10000));
}

void LateAccessibilityTest::startLauncher(bool on)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    // The switch stays in this run: nothing is written to the settings of the user.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    QStringList arguments;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt before 6.8 reads the switch only as the bus appears, so the bus comes
    // up switched on or off. (at-spi2-core 2.61 and later have no --a11y; they
    // come with a Qt that hears the switch later as well.)
    arguments << QStringLiteral("--a11y=%1").arg(on ? 1 : 0);
    const bool switchOnNow = false;
#else
    const bool switchOnNow = on;
#endif
    const QString problem = bus_.start(environment, arguments);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(QTest::qWaitFor([] {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.a11y.Bus"));
    }, 10000));
    QVERIFY2(bus_.isRunning(), "the bus launcher ended at its start");
    if (switchOnNow)
        QVERIFY(switchAccessibility(true));
}

void LateAccessibilityTest::joinsWhenAccessibilityComesOn_data()
{
    QTest::addColumn<bool>("busRunsFirst");
    // The reader brings the accessibility bus up with the switch on.
    QTest::newRow("the bus starts later, switched on") << false;
    // The bus runs, switched off, when the game starts; the reader turns it on.
    QTest::newRow("the switch is turned on later") << true;
}

void LateAccessibilityTest::joinsWhenAccessibilityComesOn()
{
    QFETCH(bool, busRunsFirst);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt before 6.8 reads the switch only when the accessibility bus appears
    // on the session bus and never hears of a change after that.
    if (busRunsFirst)
        QSKIP("this Qt reads the accessibility switch only when the bus appears");
#endif
    if (busRunsFirst)
        startLauncher(false);
    RealGame game(x_, QStringLiteral(QUENLO_GAME_PATH));
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    if (busRunsFirst) {
        QVERIFY2(!onTheBus(game), "the game is on the bus with accessibility off");
        QVERIFY(switchAccessibility(true));
    } else {
        startLauncher(true);
    }
    QVERIFY2(QTest::qWaitFor([&] { return onTheBus(game); }, 20000),
             "the game did not join the bus");
    // The whole window is there to read and work: its Done button, say.
    bool done = false;
    for (const QString& line : probe(game, QStringLiteral("tree")).split(QLatin1Char('\n'))) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        done = done
               || (object[QLatin1String("name")].toString() == QLatin1String("Done")
                   && object[QLatin1String("actions")].toArray().contains(QStringLiteral("Press")));
    }
    QVERIFY(done);
    QVERIFY(game.settle());
}

QTEST_GUILESS_MAIN(LateAccessibilityTest)
#include "late_accessibility_test.moc"
