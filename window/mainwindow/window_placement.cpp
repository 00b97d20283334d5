// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window/mainwindow/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quenlo::window {

namespace {

// Under Wayland the compositor alone places windows: a client is never told
// where its window is and cannot move it, and Qt warns of the attempt. Its
// plugins are "wayland", "wayland-egl" and the like.
bool clientPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The far edge is applied first, so that the near edge wins where the frame is
// longer than the area.
int axisPosition(int wanted, int areaStart, int areaLength, int frameLength)
{
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - frameLength));
}

// The frame's size is known only once the window manager has framed the window,
// which it does before the window is first exposed. The native window to watch
// exists once the window is being shown.
class PlaceWhenExposed : public QObject {
public:
    PlaceWhenExposed(QWidget& window, const QPoint& wanted)
        : QObject(&window), window_(window), wanted_(wanted)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            window_.windowHandle()->installEventFilter(this);
        } else if (watched != &window_ && event->type() == QEvent::Expose
                   && window_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            place();
            deleteLater();
        }
        return false;
    }

private:
    // Moves the inside, by the frame the platform reports now: the widget's own
    // record of its frame may not have caught up yet.
    void place()
    {
        QWindow* handle = window_.windowHandle();
        const QRect frame = handle->frameGeometry();
        const QPoint position =
            framePosition(window_.screen()->availableGeometry(), frame.size(), wanted_);
        if (position != frame.topLeft())
            handle->setPosition(position + handle->geometry().topLeft() - frame.topLeft());
    }

    QWidget& window_;
    QPoint wanted_;
};

} // namespace

QPoint framePosition(const QRect& available, const QSize& frame, const QPoint& wanted)
{
    return {axisPosition(wanted.x(), available.x(), available.width(), frame.width()),
            axisPosition(wanted.y(), available.y(), available.height(), frame.height())};
}

void placeOnScreen(QWidget& window, const QPoint& wanted)
{
    if (!clientPlacesWindows())
        return;
    window.move(framePosition(window.screen()->availableGeometry(), window.frameGeometry().size(),
                              wanted));
    window.installEventFilter(new PlaceWhenExposed(window, wanted));
}

} // namespace quenlo::window
