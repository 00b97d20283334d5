#include "window/window_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The far edge is applied first, so that the near edge wins where the frame is
// longer than the area.
int axisPosition(int wanted, int areaStart, int areaLength, int frameLength)
{
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - frameLength));
}

void place(QWidget& window, const QPoint& wanted)
{
    const QRect frame = window.windowHandle()->frameGeometry();
    const QPoint position = framePosition(window.screen()->availableGeometry(), frame.size(), wanted);
    if (position != frame.topLeft())
        window.move(position);
}

// The frame's size is known only once the window manager has framed the window,
// which it does before the window is first exposed.
class PlaceWhenExposed : public QObject {
public:
    PlaceWhenExposed(QWidget& window, const QPoint& wanted)
        : QObject(&window), window_(window), wanted_(wanted)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            place(window_, wanted_);
            deleteLater();
        }
        return false;
    }

private:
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
    window.winId(); // makes the native window, whose exposure is watched
    place(window, wanted);
    window.windowHandle()->installEventFilter(new PlaceWhenExposed(window, wanted));
}
