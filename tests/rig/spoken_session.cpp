// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "spoken_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace {

constexpr char kGenericModule[] = "/usr/lib/speech-dispatcher-modules/sd_generic";

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

SpokenSession::SpokenSession(XSession& x) : x_(x) {}

SpokenSession::~SpokenSession()
{
    for (QProcess* process : {&orca_, &speechServer_})
        stopProcess(*process);
    bus_.stop();
}

QString SpokenSession::missingComponent()
{
    if (QString bus = AccessibilityBus::missingComponent(); !bus.isEmpty())
        return bus;
    for (const char* program : {"orca", "speech-dispatcher"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return QStringLiteral("no %1 (the Debian package of that name)").arg(program);
    if (!QFileInfo(QString::fromLatin1(kGenericModule)).isExecutable())
        return QStringLiteral("no speech-dispatcher generic output module");
    return {};
}

int SpokenSession::orcaVersion()
{
    QProcess orca;
    orca.setProcessChannelMode(QProcess::SeparateChannels);
    orca.start(QStringLiteral("orca"), {QStringLiteral("--version")});
    if (!orca.waitForFinished(20000))
        return 0;
    static const QRegularExpression version(QStringLiteral("(\\d+)\\.\\d+"));
    return version.match(QString::fromUtf8(orca.readAllStandardOutput())).captured(1).toInt();
}

// speech-dispatcher's generic module runs a command for each message. This one
// appends the text to a file, one message a line: the delimiters that would
// split a message into sentences are set to a character no text holds.
QString SpokenSession::writeSpeechConfig()
{
    const QDir dir(x_.tempPath());
    const QString config = dir.filePath(QStringLiteral("speech"));
    if (!QDir().mkpath(config + QStringLiteral("/modules")))
        return QStringLiteral("cannot make ") + config;
    spokenFile_ = dir.filePath(QStringLiteral("spoken.txt"));
    speechSocket_ = dir.filePath(QStringLiteral("speech.sock"));
    writeFile(spokenFile_, {});
    // The module opens a sound output at start and goes on without one; libao's
    // is the one that lets it start on a machine with no sound at all.
    const QByteArray daemon = "AddModule \"file\" \"sd_generic\" \"file.conf\"\n"
                              "DefaultModule file\n"
                              "LanguageDefaultModule \"en\" \"file\"\n"
                              "DefaultLanguage \"en\"\n"
                              "AudioOutputMethod \"libao\"\n";
    const QByteArray module = R"(GenericExecuteSynth "printf '%s\\n' \'$DATA\' >> )"
                              + spokenFile_.toLocal8Bit()
                              + "\"\n"
                                "GenericMaxChunkLength 100000\n"
                                "GenericDelimiters \"\x01\"\n"
                                "AddVoice \"en\" \"MALE1\" \"file\"\n"
                                "DefaultVoice \"file\"\n";
    if (!writeFile(config + QStringLiteral("/speechd.conf"), daemon)
        || !writeFile(config + QStringLiteral("/modules/file.conf"), module))
        return QStringLiteral("cannot write the speech configuration");
    return {};
}

// Orca's own defaults are a player's: speech on, key echo, the desktop layout with
// the keypad for flat review and Insert as its modifier. They are written out so
// that no settings of the machine's user reach the test.
QString SpokenSession::writeOrcaSettings()
{
    const QString prefs = QDir(x_.tempPath()).filePath(QStringLiteral("orca"));
    QDir().mkpath(prefs);
    const QByteArray settings = R"({
  "general": {"enableSpeech": true, "enableBraille": false, "keyboardLayout": 1,
              "orcaModifierKeys": ["Insert", "KP_Insert"],
              "speechServerFactory": "speechdispatcherfactory"},
  "profiles": {"default": {"profile": ["Default", "default"]}},
  "pronunciations": {}, "keybindings": {}
}
)";
    if (!writeFile(prefs + QStringLiteral("/user-settings.conf"), settings))
        return QStringLiteral("cannot write Orca's settings");
    return {};
}

QString SpokenSession::start()
{
    QString problem = writeSpeechConfig();
    if (problem.isEmpty())
        problem = writeOrcaSettings();
    if (!problem.isEmpty())
        return problem;

    const QDir dir(x_.tempPath());
    QProcessEnvironment environment = x_.environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), x_.runtimeDir());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), dir.filePath(QString::fromLatin1(name)));
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + speechSocket_);
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));

    problem = bus_.start(environment, {}, dir.filePath(QStringLiteral("atspi.log")));
    if (!problem.isEmpty())
        return problem;

    // -s: one server for this test, not the machine's; -t 0: it stays until stopped.
    speechServer_.setProcessEnvironment(environment);
    speechServer_.setStandardOutputFile(dir.filePath(QStringLiteral("speechd.log")));
    speechServer_.setStandardErrorFile(dir.filePath(QStringLiteral("speechd.log")), QIODevice::Append);
    startTiedToDriver(speechServer_, QStringLiteral("speech-dispatcher"),
                      {QStringLiteral("-s"), QStringLiteral("-t"), QStringLiteral("0"),
                       QStringLiteral("-C"), dir.filePath(QStringLiteral("speech")),
                       QStringLiteral("-c"), QStringLiteral("unix_socket"), QStringLiteral("-S"),
                       speechSocket_, QStringLiteral("-l"), QStringLiteral("1")});
    if (!speechServer_.waitForStarted(10000)
        || !QTest::qWaitFor([&] { return QFileInfo::exists(speechSocket_)
                                         || speechServer_.state() != QProcess::Running; }, 20000)
        || !QFileInfo::exists(speechSocket_))
        return QStringLiteral("speech-dispatcher did not open its socket");

    // Orca runs once a user: started beside another of this user's (a desktop's,
    // another test's, one in a chroot), it ends at once and says nothing.
    QProcess others;
    others.start(QStringLiteral("pgrep"), {QStringLiteral("-u"), QString::number(getuid()),
                                           QStringLiteral("-x"), QStringLiteral("orca")});
    if (others.waitForFinished(10000) && others.exitStatus() == QProcess::NormalExit
        && others.exitCode() == 0)
        return QStringLiteral("another Orca of this user runs (process %1), and Orca runs once a user")
            .arg(QString::fromLatin1(others.readAllStandardOutput().simplified()));

    orca_.setProcessEnvironment(environment);
    orca_.setStandardOutputFile(dir.filePath(QStringLiteral("orca.out")));
    orca_.setStandardErrorFile(dir.filePath(QStringLiteral("orca.out")), QIODevice::Append);
    startTiedToDriver(orca_, QStringLiteral("orca"),
                      {QStringLiteral("-u"), dir.filePath(QStringLiteral("orca")),
                       QStringLiteral("--debug-file"), dir.filePath(QStringLiteral("orca.log"))});
    if (!orca_.waitForStarted(10000))
        return QStringLiteral("orca did not start: ") + orca_.errorString();
    // Orca greets once its speech works; on a small, busy machine its start
    // (Python, GTK, the registry) takes well over a minute.
    if (waitFor(0, [](const QString&) { return true; }, 180000).isNull())
        return orca_.state() == QProcess::Running
                   ? QStringLiteral("Orca said nothing within three minutes")
                   : QStringLiteral("Orca ended at its start: ") + fileText(dir.filePath(QStringLiteral("orca.out"))).trimmed();
    return {};
}

QStringList SpokenSession::spoken() const
{
    QFile file(spokenFile_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty())
            lines << text;
    }
    return lines;
}

QString SpokenSession::plain(const QString& utterance)
{
    return utterance.endsWith(QLatin1Char('.')) ? utterance.chopped(1) : utterance;
}

QHash<QString, QString> SpokenSession::keycodes() const
{
    // Each key by the first code whose first keysym it is: that code types it
    // with no modifier held. xdotool would take the first code that has the
    // keysym at any level, and hold that level's modifiers; xkb-data 2.48 puts
    // KP_Divide on a level of another key, held with Alt.
    QHash<QString, QString> codes;
    QProcess xmodmap;
    xmodmap.setProcessEnvironment(x_.environment());
    xmodmap.start(QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
    if (!xmodmap.waitForFinished(20000) || xmodmap.exitCode() != 0)
        return codes;
    static const QRegularExpression entry(QStringLiteral("^keycode\\s+(\\d+)\\s*=\\s*(\\S+)"));
    for (const QByteArray& line : xmodmap.readAllStandardOutput().split('\n')) {
        const QRegularExpressionMatch match = entry.match(QString::fromLatin1(line));
        if (match.hasMatch() && !codes.contains(match.captured(2)))
            codes.insert(match.captured(2), match.captured(1));
    }
    return codes;
}

bool SpokenSession::type(const QStringList& keys)
{
    // xdotool's names for modifiers, as the tests write them, and the keypad's
    // second names for the keysyms that the keymap lists by their first.
    static const QHash<QString, QString> kAliases{{QStringLiteral("alt"), QStringLiteral("Alt_L")},
                                                  {QStringLiteral("shift"), QStringLiteral("Shift_L")},
                                                  {QStringLiteral("ctrl"), QStringLiteral("Control_L")},
                                                  {QStringLiteral("KP_Page_Up"), QStringLiteral("KP_Prior")},
                                                  {QStringLiteral("KP_Page_Down"), QStringLiteral("KP_Next")}};
    if (keycodes_.isEmpty())
        keycodes_ = keycodes();
    QStringList codes;
    for (const QString& key : keys) {
        QStringList chord;
        for (const QString& name : key.split(QLatin1Char('+'))) {
            const QString code = keycodes_.value(kAliases.value(name, name));
            if (code.isEmpty()) {
                qWarning("no key types %s on this keymap", qPrintable(name));
                return false;
            }
            chord << code;
        }
        codes << chord.join(QLatin1Char('+'));
    }
    // xdotool takes a number for the key of that code, as it is.
    return x_.runTool(QStringLiteral("xdotool"),
                      QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")}
                          + codes);
}

QString SpokenSession::waitFor(qsizetype from, const std::function<bool(const QString&)>& condition,
                               int timeoutMs) const
{
    QString found;
    const bool met = QTest::qWaitFor([&] {
        const QStringList lines = spoken();
        for (qsizetype i = from; i < lines.size(); ++i) {
            if (condition(lines[i])) {
                found = lines[i];
                return true;
            }
        }
        return false;
    }, timeoutMs);
    return met ? found : QString();
}

qsizetype SpokenSession::quiet(int quietMs, int timeoutMs) const
{
    QElapsedTimer clock, still;
    clock.start();
    still.start();
    qsizetype count = spoken().size();
    while (clock.elapsed() < timeoutMs && still.elapsed() < quietMs) {
        QTest::qWait(100);
        const qsizetype now = spoken().size();
        if (now != count) {
            count = now;
            still.restart();
        }
    }
    return count;
}

QString SpokenSession::orcaLog() const
{
    QFile file(QDir(x_.tempPath()).filePath(QStringLiteral("orca.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll().right(4000));
}
