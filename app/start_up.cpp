// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The start of the process, before the window: standard descriptors that a
// launcher left closed, and a toolkit that cannot start.
#include "app/start_up.h"

#include "app/start_failure.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace quenlo::app {

namespace {

// What the toolkit says while it starts is held back: if it cannot start for
// a reason the game's checks find, the player reads one line of ours instead
// of its abort; if it starts, the messages go out as usual. Where the checks
// find nothing wrong, the cause is one only the toolkit knows, and its words
// go out at once: it may end the process itself right after them (Qt 6.4's
// Wayland plugin does, with _exit, once the compositor closes the connection),
// and a held message would be lost.
struct HeldMessage {
    QtMsgType type = QtDebugMsg;
    QByteArray file, function, category;
    int line = 0;
    QString text;
};
// Recursive: a check may itself make the toolkit say something.
std::recursive_mutex heldMutex;
std::vector<HeldMessage> heldMessages;
QString saidWhileStarting;
QtMessageHandler passOn = nullptr;
bool passingOn = false;
bool checking = false;

// Hands a message on to the handler that was there before, in its own form:
// a context field the toolkit left out stays out (an empty category would be
// printed as one, a stray ": " before the text).
void passOnHeld(const HeldMessage& held)
{
    auto field = [](const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); };
    const QMessageLogContext context(field(held.file), held.line, field(held.function),
                                     field(held.category));
    passOn(held.type, context, held.text);
}

void holdStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(heldMutex);
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(toolkitFailureLine(saidWhileStarting + text) + QLatin1Char('\n')), stderr);
        std::_Exit(EXIT_FAILURE); // a start that failed, not a crash
    }
    saidWhileStarting += text + QLatin1Char('\n');
    heldMessages.push_back({type, context.file, context.function, context.category, context.line, text});
    if (!passingOn && !checking && (type == QtWarningMsg || type == QtCriticalMsg)) {
        checking = true;
        passingOn = checkedStartFailure().isEmpty();
        checking = false;
    }
    if (passingOn) {
        for (const HeldMessage& held : heldMessages)
            passOnHeld(held);
        heldMessages.clear();
    }
}

} // namespace

// A launcher may start the game with stdin, stdout or stderr closed. The next
// file the game opened would get that number, the X connection say, and the
// toolkit's first warning would be written into it. /dev/null takes it first.
void openClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, this one, as those below are open.
        const int opened = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
        if (opened > descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

std::unique_ptr<QApplication> startToolkit(int& argc, char** argv)
{
    passOn = qInstallMessageHandler(holdStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    // A plugin may start without any screen at all (linuxfb without its
    // framebuffer device, say): there is nowhere to show the window. The start
    // ends here as one that failed, like the one above: linuxfb leaves its
    // input handlers to the end of the process, and no teardown has anything to do.
    if (!QGuiApplication::primaryScreen()) {
        std::fputs(qPrintable(noScreenLine(QGuiApplication::platformName()) + QLatin1Char('\n')),
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard lock(heldMutex);
    for (const HeldMessage& held : heldMessages)
        passOnHeld(held);
    heldMessages.clear();
    saidWhileStarting.clear();
    return app;
}

void endToolkit(int status)
{
    // Qt's Wayland plugin may hang for good in its teardown (about one run in
    // twenty here, with Qt 6.4 and with 6.8): ~QWaylandDisplay waits for its
    // event thread, which waits in wl_display_read_events for a reader that
    // never reads. The window is gone and nothing is left to save, so the
    // process ends without that teardown.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
}

} // namespace quenlo::app
