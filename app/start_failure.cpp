// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// A toolkit that could not start, recognised by what the game can check
// itself: Qt's own messages are worded for its developers and change between
// versions, so they decide only what no check can.
#include "app/start_failure.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QStringList>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <optional>

namespace quenlo::app {

namespace {

// The window system Qt tries first: QT_QPA_PLATFORM's first entry (a list
// separated by ";", each with options after a ":"), else its default, xcb on
// Debian, or wayland in a Wayland session. Arguments such as -platform never
// reach the toolkit.
QString askedPlatform()
{
    QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (asked.isEmpty())
        asked = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
                    ? QStringLiteral("wayland")
                    : QStringLiteral("xcb");
    return asked.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(':'), 0, 0);
}

// The value of OPTION among the options of the window system asked first
// ("linuxfb:fb=/dev/fb1:size=800x600"); null where it is not given.
QString askedOption(const QString& option)
{
    const QStringList parts = qEnvironmentVariable("QT_QPA_PLATFORM")
                                  .section(QLatin1Char(';'), 0, 0)
                                  .split(QLatin1Char(':'));
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].startsWith(option + QLatin1Char('=')))
            return parts[i].mid(option.size() + 1);
    return {};
}

// The window systems whose plugins are installed where Qt looks for them, by
// the names their plugins answer to. Reading a plugin's metadata does not load it.
QStringList installedPlatforms()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    QStringList names;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            const QPluginLoader plugin(file.filePath());
            for (const auto key : plugin.metaData().value(QLatin1String("MetaData")).toObject()
                                      .value(QLatin1String("Keys")).toArray())
                names << key.toString();
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

// Whether something listens on the Unix socket at path, or in the abstract
// namespace under that name.
bool listens(const QByteArray& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const qsizetype offset = abstract ? 1 : 0;
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(offset + path.size()));
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the sockets API
    const bool connected = ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(descriptor);
    return connected;
}

// Whether the X server that DISPLAY names runs, where that can be told: a
// display on this machine (":0", ":0.0", "unix:0") listens on its socket,
// which libxcb tries in the abstract namespace and in the file system.
std::optional<bool> xServerRuns(const QString& display)
{
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch())
        return std::nullopt; // over the network
    const QByteArray socket = "/tmp/.X11-unix/X" + match.captured(1).toLatin1();
    return listens(socket, true) || listens(socket, false);
}

// The socket of the Wayland compositor that WAYLAND_DISPLAY names (wayland-0
// if unset), as libwayland finds it: an absolute path, or a name in
// XDG_RUNTIME_DIR.
QString waylandSocket(const QString& name)
{
    if (QDir::isAbsolutePath(name))
        return name;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

QString noDisplayLine()
{
    return QStringLiteral("quenlo: no display to show the window on (DISPLAY is not set); "
                          "start the game in a graphical session.");
}

QString deadDisplayLine(const QString& display)
{
    return QStringLiteral("quenlo: cannot connect to the display \"%1\"; start the game in a "
                          "graphical session, or set DISPLAY to one that is running.")
        .arg(display);
}

// What the checks find wrong with the platform's start; empty where they find nothing.
QString checkedFailure(const QString& platform)
{
    const QStringList installed = installedPlatforms();
    if (!installed.contains(platform, Qt::CaseInsensitive)) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            return QStringLiteral("quenlo: Qt's window system \"%1\" is not installed; set "
                                  "QT_QPA_PLATFORM to one of: %2.")
                .arg(platform, installed.join(QStringLiteral(", ")));
        return QStringLiteral("quenlo: there is no window system \"%1\" (QT_QPA_PLATFORM); unset "
                              "QT_QPA_PLATFORM, or set it to one of: %2.")
            .arg(platform, installed.join(QStringLiteral(", ")));
    }
    if (platform == QLatin1String("xcb")) {
        const QString display = qEnvironmentVariable("DISPLAY");
        if (display.isEmpty())
            return noDisplayLine();
        if (xServerRuns(display) == false)
            return deadDisplayLine(display);
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        const QString socket = waylandSocket(name);
        if (socket.isEmpty() || !listens(QFile::encodeName(socket), false))
            return QStringLiteral("quenlo: cannot connect to the Wayland display \"%1\"; start the "
                                  "game in a graphical session, or set WAYLAND_DISPLAY to one "
                                  "that is running.")
                .arg(name);
    } else if (platform == QLatin1String("linuxfb")) {
        // Without its framebuffer device the plugin starts with no screen.
        const QString device = askedOption(QStringLiteral("fb"));
        if (!QFile::exists(device.isEmpty() ? QStringLiteral("/dev/fb0") : device))
            return noScreenLine(platform);
    }
    return {};
}

} // namespace

QString noScreenLine(const QString& platform)
{
    return QStringLiteral("quenlo: the window system \"%1\" has no screen to show the window on; "
                          "start the game in a graphical session.")
        .arg(platform);
}

QString checkedStartFailure()
{
    return checkedFailure(askedPlatform());
}

QString toolkitFailureLine(const QString& said)
{
    const QString platform = askedPlatform();
    QString checked = checkedFailure(platform);
    if (!checked.isEmpty())
        return checked;
    // The X server runs, or cannot be checked from here, and still refused.
    if (said.contains(QLatin1String("could not connect to display"), Qt::CaseInsensitive))
        return deadDisplayLine(qEnvironmentVariable("DISPLAY"));
    return QStringLiteral("quenlo: the window system \"%1\" cannot be started; start the game in "
                          "a graphical session.")
        .arg(platform);
}

} // namespace quenlo::app
