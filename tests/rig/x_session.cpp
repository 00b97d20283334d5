// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "x_session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

#include <poll.h>

#include <cstdlib>
#include <cstddef>
#include <cstring>

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

// Openbox with new windows focused and placed where the program asks. It binds
// no keys and no buttons: a binding makes it grab the clients' buttons and hold
// each click until it has handled it, so a click could reach the game after the
// game had answered the pings meant to show that it has.
constexpr char kOpenboxConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse></mouse>
</openbox_config>
)";

} // namespace

XSession::XSession() = default;

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment onThisServer = QProcessEnvironment::systemEnvironment();
    onThisServer.insert(QStringLiteral("DISPLAY"), display_);
    onThisServer.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return onThisServer;
}

bool XSession::runTool(const QString& tool, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(tool, arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QString XSession::runtimeDir() const
{
    QString runtime = QDir(tempPath()).filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);
    return runtime;
}

XSession::~XSession()
{
    for (QProcess* process : {&windowManager_, &server_}) {
        if (process == &server_ && connection_) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
        }
        stopProcess(*process);
    }
}

QString XSession::start()
{
    if (!temp_.isValid())
        return QStringLiteral("no temporary directory");
    QString problem = startServer();
    if (problem.isEmpty())
        problem = connectToServer();
    if (problem.isEmpty() && useWindowManager_)
        problem = startWindowManager();
    return problem;
}

QString XSession::startServer()
{
    // -displayfd: the server takes the first free display itself and writes its
    // number to our pipe once it accepts connections.
    server_.setStandardErrorFile(temp_.filePath(QStringLiteral("xvfb.log")));
    startTiedToDriver(server_, QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(screenSize_.width()).arg(screenSize_.height()),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server_.waitForStarted(10000))
        return QStringLiteral("Xvfb did not start: ") + server_.errorString();
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.contains('\n') && clock.elapsed() < 30000
           && server_.state() == QProcess::Running) {
        if (server_.waitForReadyRead(500))
            number += server_.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return QStringLiteral("Xvfb gave no display number");
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return {};
}

QString XSession::connectToServer()
{
    int screenNumber = 0;
    connection_ = xcb_connect(display_.toLocal8Bit().constData(), &screenNumber);
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return QStringLiteral("cannot connect to ") + display_;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root_ = screens.data->root;
    if (screens.data->root_depth != 24)
        return QStringLiteral("the screen is not 24 bits deep");
    // The toolkit sends ping answers to the root window for StructureNotify listeners.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    return {};
}

QString XSession::startWindowManager()
{
    const QString configHome = temp_.filePath(QStringLiteral("config"));
    QDir().mkpath(configHome);
    const QString rc = temp_.filePath(QStringLiteral("openbox-rc.xml"));
    QFile rcFile(rc);
    if (!rcFile.open(QIODevice::WriteOnly) || rcFile.write(kOpenboxConfig) < 0)
        return QStringLiteral("cannot write ") + rc;
    rcFile.close();
    QProcessEnvironment managerEnvironment = environment();
    managerEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    managerEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), temp_.filePath(QStringLiteral("cache")));
    windowManager_.setProcessEnvironment(managerEnvironment);
    windowManager_.setStandardOutputFile(temp_.filePath(QStringLiteral("openbox.log")));
    windowManager_.setStandardErrorFile(temp_.filePath(QStringLiteral("openbox.log")),
                                        QIODevice::Append);
    startTiedToDriver(windowManager_, QStringLiteral("openbox"),
                      {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), rc});
    if (!windowManager_.waitForStarted(10000))
        return QStringLiteral("openbox did not start: ") + windowManager_.errorString();
    // A window manager announces itself on the root window once it manages the screen.
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    if (!QTest::qWaitFor([&] { return !property(root_, check).isEmpty()
                                      || windowManager_.state() != QProcess::Running; },
                         20000)
        || windowManager_.state() != QProcess::Running)
        return QStringLiteral("openbox did not take the screen");
    return {};
}

xcb_atom_t XSession::atom(const char* name)
{
    const auto found = atoms_.constFind(name);
    if (found != atoms_.constEnd())
        return *found;
    auto reply = owned(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    atoms_.insert(name, value);
    return value;
}

QList<xcb_window_t> XSession::windows()
{
    QList<xcb_window_t> result;
    QList<xcb_window_t> pending{root_};
    while (!pending.isEmpty()) {
        const xcb_window_t parent = pending.takeFirst();
        auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent),
                                               nullptr));
        if (!tree)
            continue; // destroyed meanwhile
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            result << children[i];
            pending << children[i];
        }
    }
    return result;
}

XSession::Attributes XSession::attributes(xcb_window_t window)
{
    auto reply = owned(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (!reply)
        return {};
    return {true, reply->map_state == XCB_MAP_STATE_VIEWABLE, reply->override_redirect != 0};
}

QByteArray XSession::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, name, type, 0, 1u << 22), nullptr));
    if (!reply || reply->format == 0)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())}; // in bytes
}

QList<std::uint32_t> XSession::cardinals(xcb_window_t window, const char* name)
{
    const QByteArray raw = property(window, atom(name));
    QList<std::uint32_t> values(raw.size() / 4);
    if (!values.isEmpty())
        std::memcpy(values.data(), raw.constData(), static_cast<std::size_t>(values.size()) * 4);
    return values;
}

QString XSession::title(xcb_window_t window)
{
    const QByteArray utf8 = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    if (!utf8.isEmpty())
        return QString::fromUtf8(utf8);
    return QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
}

qint64 XSession::pid(xcb_window_t window)
{
    const QList<std::uint32_t> values = cardinals(window, "_NET_WM_PID");
    return values.isEmpty() ? -1 : qint64(values.first());
}

xcb_window_t XSession::transientFor(xcb_window_t window)
{
    const QByteArray raw = property(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    xcb_window_t owner = XCB_NONE;
    if (raw.size() >= 4)
        std::memcpy(&owner, raw.constData(), 4);
    return owner;
}

xcb_window_t XSession::inputFocus()
{
    auto reply = owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_),
                                                 nullptr));
    return reply ? reply->focus : XCB_NONE;
}

QRect XSession::rootGeometry(xcb_window_t window)
{
    auto geometry = owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window),
                                                 nullptr));
    auto origin = owned(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !origin)
        return {};
    return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

bool XSession::ping(xcb_window_t window, int timeoutMs)
{
    drainEvents();
    const xcb_atom_t pingAtom = atom("_NET_WM_PING");
    const std::uint32_t serial = ++pingSerial_;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = pingAtom;
    message.data.data32[1] = serial;
    message.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);

    QElapsedTimer clock;
    clock.start();
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (clock.elapsed() < timeoutMs) {
        while (auto event = owned(xcb_poll_for_event(connection_))) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer->window == root_ && answer->data.data32[0] == pingAtom
                && answer->data.data32[1] == serial)
                return true;
        }
        if (xcb_connection_has_error(connection_))
            return false;
        // A window that is gone will never answer.
        if (::poll(&descriptor, 1, 20) == 0 && !attributes(window).exists)
            return false;
    }
    return false;
}

QImage XSession::grab(const QRect& rect)
{
    auto reply = owned(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                      static_cast<std::int16_t>(rect.x()), static_cast<std::int16_t>(rect.y()),
                      static_cast<std::uint16_t>(rect.width()),
                      static_cast<std::uint16_t>(rect.height()), ~0u),
        nullptr));
    if (!reply || rect.isEmpty())
        return {};
    const int length = xcb_get_image_data_length(reply.get());
    const int stride = length / rect.height();
    if (reply->depth != 24 || stride < rect.width() * 4)
        return {};
    // 24-bit TrueColor in 32-bit little-endian pixels is QImage's RGB32 layout.
    QImage image(rect.size(), QImage::Format_RGB32);
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    for (int y = 0; y < rect.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        auto* target = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < rect.width(); ++x)
            target[x] = source[x] | 0xff000000u;
    }
    return image;
}

void XSession::drainEvents()
{
    while (auto event = owned(xcb_poll_for_event(connection_))) {
    }
}
