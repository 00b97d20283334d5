// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// What the built game hands on to the browser it starts for the website item:
// its environment as it was started, and none of its own connections.
#include "launching.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <system_error>

using namespace quenlo::window;

namespace {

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

} // namespace

class BrowserEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void browserInheritsNothing_data();
    void browserInheritsNothing();

private:
    XSession x_;
};

void BrowserEnvironmentTest::initTestCase()
{
    const QString problem = startSession(x_, x_.screenSize());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void BrowserEnvironmentTest::browserInheritsNothing_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::newRow("the tests' locale") << QStringList();
    // The game starts the toolkit in a UTF-8 character set here.
    QTest::newRow("no locale variables") << kNoLocale;
}

// The website item starts the desktop's opener: a script of ours that notes its
// environment and what its descriptors lead to.
void BrowserEnvironmentTest::browserInheritsNothing()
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

QTEST_MAIN(BrowserEnvironmentTest)
#include "browser_environment_test.moc"
