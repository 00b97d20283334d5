// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "weston_session.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// A plain background that no fill of the game shares.
constexpr QRgb kBackground = 0xff336699;

// The desktop shell without anything of its own in the way: no panel, no lock
// screen, no fading or zooming of windows (a shot would catch them half drawn),
// no dimming when idle; the plain background.
constexpr char kWestonConfig[] = R"([core]
idle-time=0

[shell]
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0x%1
)";

} // namespace

WestonSession::WestonSession(XSession& x) : x_(x) {}

WestonSession::~WestonSession()
{
    stopProcess(weston_);
}

void WestonSession::setOutput(const QSize& logicalSize, int outputScale)
{
    outputSize_ = logicalSize;
    scale_ = outputScale;
}

QString WestonSession::runtimeDir() const
{
    return QDir(x_.tempPath()).filePath(QStringLiteral("wayland-runtime"));
}

QString WestonSession::writeConfig(const QString& path)
{
    QFile file(path);
    const QByteArray text = QString::fromLatin1(kWestonConfig).arg(kBackground, 8, 16).toLatin1();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QStringLiteral("cannot write ") + path;
    return {};
}

QString WestonSession::start()
{
    // The compositor's socket lives in the runtime folder, which only its user may enter.
    if (!QDir().mkpath(runtimeDir())
        || !QFile::setPermissions(runtimeDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ExeOwner))
        return QStringLiteral("cannot make ") + runtimeDir();
    const QString config = QDir(x_.tempPath()).filePath(QStringLiteral("weston.ini"));
    QString problem = writeConfig(config);
    if (!problem.isEmpty())
        return problem;

    QProcessEnvironment environment = x_.environment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    weston_.setProcessEnvironment(environment);
    weston_.setProcessChannelMode(QProcess::MergedChannels);
    weston_.setStandardOutputFile(QDir(x_.tempPath()).filePath(QStringLiteral("weston.log")));
    // The pixman renderer draws exactly what the clients drew, pixel for pixel;
    // --debug offers the scene graph that toplevels() reads.
    startTiedToDriver(weston_, QStringLiteral("weston"),
                      {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                       QStringLiteral("--width=%1").arg(outputSize_.width()),
                       QStringLiteral("--height=%1").arg(outputSize_.height()),
                       QStringLiteral("--scale=%1").arg(scale_),
                       QStringLiteral("--socket=") + socket(), QStringLiteral("--config=") + config,
                       QStringLiteral("--idle-time=0"), QStringLiteral("--debug")});
    if (!weston_.waitForStarted(10000))
        return QStringLiteral("weston did not start: ") + weston_.errorString();
    problem = findOutputWindow();
    if (!problem.isEmpty())
        return problem;
    // The shell is a client of its own; its background shows once it runs. (The
    // top left corner may hold weston's pointer.)
    if (!QTest::qWaitFor([&] {
            const QImage output = grabOutput();
            return weston_.state() != QProcess::Running
                   || (!output.isNull() && output.pixel(output.width() - 1, 0) == kBackground
                       && output.pixel(output.width() - 1, output.height() - 1) == kBackground);
        }, 30000)
        || weston_.state() != QProcess::Running)
        return QStringLiteral("weston's shell drew no background; weston said:\n") + log();
    // Weston follows the X pointer only from the moment it enters the output's
    // window; one that was there already when the window appeared moves the
    // compositor's pointer not at all at first. So the pointer leaves the
    // output once and comes back.
    const QPoint outside = outputOnRoot().bottomRight() + QPoint(1, 1);
    if (!xdotool({QStringLiteral("mousemove"), QString::number(outside.x()),
                  QString::number(outside.y())})
        || !parkPointer())
        return QStringLiteral("cannot move the pointer into the output");
    return {};
}

// Weston's output: its X window, as big as the output in device pixels.
QString WestonSession::findOutputWindow()
{
    const QSize device = outputSize_ * scale_;
    const bool found = QTest::qWaitFor([&] {
        if (weston_.state() != QProcess::Running)
            return true;
        const auto windows = x_.windows();
        const auto output = std::ranges::find_if(windows, [&](xcb_window_t window) {
            return x_.title(window).startsWith(QLatin1String("Weston Compositor"))
                   && x_.attributes(window).viewable && x_.rootGeometry(window).size() == device;
        });
        if (output == windows.end())
            return false;
        output_ = *output;
        return true;
    }, 30000);
    if (!found || output_ == XCB_NONE)
        return QStringLiteral("no weston output of %1 x %2 on the X screen (weston %3); it said:\n")
                   .arg(device.width())
                   .arg(device.height())
                   .arg(weston_.state() == QProcess::Running
                            ? QStringLiteral("runs")
                            : QStringLiteral("ended with %1").arg(weston_.exitCode()))
               + log();
    if (!QRect(QPoint(0, 0), x_.screenSize()).contains(outputOnRoot()))
        return QStringLiteral("weston's output lies partly off the X screen");
    return {};
}

QList<WestonSession::Toplevel> WestonSession::toplevels()
{
    QProcess debug;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket());
    debug.setProcessEnvironment(environment);
    debug.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
    if (!debug.waitForFinished(10000))
        return {};
    // "View 0 (role xdg_toplevel, PID 42, surface ID 16, top-level window 'Quenlo' of
    // io.github.quenlo.Quenlo, 0x...):" (weston 10 to 14) or "View 3-1-1 (role
    // xdg_toplevel, PID 42, 'top-level window 'Quenlo' of io.github.quenlo.Quenlo'):"
    // (weston 16, whose view names its surface) and, on a line after it,
    // "position: (199, 67) -> (1311, 764)", in logical pixels.
    static const QRegularExpression view(QStringLiteral(
        R"(View (\S+) \(role xdg_toplevel, PID (\d+), (?:surface ID (\d+), )?'?top-level window '([^']*)')"));
    static const QRegularExpression position(QStringLiteral(
        R"(position: \((-?[\d.]+), (-?[\d.]+)\) -> \((-?[\d.]+), (-?[\d.]+)\))"));
    QList<Toplevel> found;
    const QStringList lines = QString::fromUtf8(debug.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch header = view.match(lines[i]);
        if (!header.hasMatch())
            continue;
        const QString surface = header.captured(3).isEmpty() ? header.captured(1)
                                                              : header.captured(3);
        Toplevel toplevel{surface, header.captured(2).toLongLong(), header.captured(4), {}};
        for (qsizetype j = i + 1; j < lines.size() && !lines[j].contains(QLatin1String("View ")); ++j) {
            const QRegularExpressionMatch corners = position.match(lines[j]);
            if (!corners.hasMatch())
                continue;
            const QPoint topLeft(qRound(corners.captured(1).toDouble()),
                                 qRound(corners.captured(2).toDouble()));
            const QPoint beyond(qRound(corners.captured(3).toDouble()),
                                qRound(corners.captured(4).toDouble()));
            toplevel.geometry = QRect(topLeft, beyond - QPoint(1, 1));
            break;
        }
        found << toplevel;
    }
    return found;
}

QImage WestonSession::grab(const QRect& device)
{
    return x_.grab(device.translated(outputOnRoot().topLeft()));
}

bool WestonSession::xdotool(const QStringList& arguments)
{
    return x_.runTool(QStringLiteral("xdotool"), arguments);
}

bool WestonSession::click(const QPoint& device)
{
    const QPoint root = outputOnRoot().topLeft() + device;
    return xdotool({QStringLiteral("mousemove"), QString::number(root.x()), QString::number(root.y()),
                    QStringLiteral("click"), QStringLiteral("--delay"), QStringLiteral("0"),
                    QStringLiteral("1")});
}

bool WestonSession::parkPointer()
{
    // Weston draws its pointer even after the X pointer has left its window, so
    // the pointer stays in the output, at its last pixel: the arrow, drawn down
    // and right from there, is cut off by the output's edges.
    const QPoint corner = outputOnRoot().bottomRight();
    return xdotool({QStringLiteral("mousemove"), QString::number(corner.x()), QString::number(corner.y())});
}

bool WestonSession::pressKey(const QString& key)
{
    // With no window manager the keyboard goes where the X focus is set.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(output_)})
           && xdotool({QStringLiteral("key"), key});
}

QString WestonSession::log() const
{
    return fileText(QDir(x_.tempPath()).filePath(QStringLiteral("weston.log")));
}
