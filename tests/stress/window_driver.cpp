// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window_driver.h"

#include "window/mainwindow/layout_geometry.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

using namespace quenlo::window;

namespace {

// A click at a point of the client area, delivered to the window as the
// platform delivers it, so the window itself finds the control under the point.
void clickAt(TfQuenlo& window, QPoint clientPoint, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint inWindow = window.centralWidget()->mapTo(&window, clientPoint);
    QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, inWindow);
}

void clickButton(TfQuenlo& window, const QPushButton* button)
{
    clickAt(window, button->geometry().center());
}

const QPushButton* digitButton(const TfQuenlo& window, int digit)
{
    const QPushButton* const buttons[] = {window.bt0, window.bt1, window.bt2, window.bt3, window.bt4,
                                          window.bt5, window.bt6, window.bt7, window.bt8, window.bt9};
    return buttons[digit];
}

QAction* menuItem(const TfQuenlo& window, const Action& action)
{
    using Kind = Action::Kind;
    switch (action.kind) {
    case Kind::New:
        return window.mPuzzleNew;
    case Kind::Size:
        return action.value == 4   ? window.mOptionsSize4
               : action.value == 5 ? window.mOptionsSize5
                                   : window.mOptionsSize6;
    case Kind::Level:
        return action.value == 1 ? window.mOptionsLevel1 : window.mOptionsLevel2;
    case Kind::About:
        return window.mHelpAbout;
    case Kind::Licence:
        return window.mHelpCopyright;
    case Kind::Website:
        return window.mHelpWebsite;
    default:
        return nullptr;
    }
}

const QPushButton* button(const TfQuenlo& window, const Action& action)
{
    using Kind = Action::Kind;
    switch (action.kind) {
    case Kind::Digit:
        return digitButton(window, action.value);
    case Kind::Clear:
        return window.btClear;
    case Kind::ClearAll:
        return window.btClearAll;
    case Kind::Done:
        return window.btDone;
    case Kind::Show:
        return window.btShow;
    default:
        return nullptr;
    }
}

void perform(TfQuenlo& window, const Action& action)
{
    using Kind = Action::Kind;
    const QPoint square = layout::square(action.row, action.column).topLeft();
    const QPoint centre(layout::kFieldSize / 2, layout::kFieldSize / 2);
    if (const QPushButton* b = button(window, action))
        clickButton(window, b);
    else if (QAction* item = menuItem(window, action))
        item->trigger();
    else if (action.kind == Kind::FieldText)
        clickAt(window, square + (action.atCentre ? centre : QPoint(action.dx, action.dy)));
    else if (action.kind == Kind::FieldBand)
        clickAt(window, square + QPoint(action.dx, action.dy));
    else if (action.kind == Kind::FieldRight)
        clickAt(window, square + centre, Qt::RightButton);
    else
        QTest::keyClick(window.windowHandle(), action.kind == Kind::Tab ? Qt::Key_Tab : Qt::Key_Space);
    // Let the window repaint what changed, as it would between two clicks.
    QCoreApplication::processEvents();
}

void readFields(const TfQuenlo& w, Snapshot& s, WindowState& state)
{
    const ShapeMatrix& shapes = QuenloTestAccess::shapes(w);
    const TextMatrix& labels = QuenloTestAccess::labels(w);
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            s.fills[r][c] = shownFill(shapes[r][c]->brushColor());
            s.squareShown[r][c] = shapes[r][c]->isVisible();
            state.texts[r][c] = labels[r][c]->text();
            s.showsDigit[r][c] = !state.texts[r][c].isEmpty();
            state.textShown[r][c] = labels[r][c]->isVisible();
        }
    }
    const SumTextRow& sumLabels = QuenloTestAccess::sumLabels(w);
    for (int c = 0; c < kColumns; ++c) {
        state.sumTexts[c] = sumLabels[c]->text();
        s.sumTops[c] = sumLabels[c]->isVisible() ? sumLabels[c]->y() : -1;
    }
}

void readControls(const TfQuenlo& w, WindowState& state)
{
    state.doneEnabled = w.btDone->isEnabled();
    state.clearAllEnabled = w.btClearAll->isEnabled();
    state.sizeChecked = {w.mOptionsSize4->isChecked(), w.mOptionsSize5->isChecked(),
                         w.mOptionsSize6->isChecked()};
    state.levelChecked = {w.mOptionsLevel1->isChecked(), w.mOptionsLevel2->isChecked()};
    state.windowShown = w.isVisible();
    if (const QWidget* focus = QApplication::focusWidget()) {
        state.focus = focus->objectName();
        state.focusEnabled = focus->isEnabled();
    }
}

} // namespace

WindowDriver::WindowDriver(std::uint64_t seed, Plant plant) : seed_(seed), plant_(std::move(plant)) {}

DriverFactory WindowDriver::factory(std::uint64_t seed, const Plant& plant)
{
    return [seed, plant] { return std::make_unique<WindowDriver>(seed, plant); };
}

QString WindowDriver::start()
{
    window_ = std::make_unique<TestWindow>(seed_);
    if (plant_)
        plant_(*window_);
    (*window_)->show();
    (*window_)->activateWindow(); // keys go to the active window
    if (!QTest::qWaitForWindowActive(window_->window.get()))
        return QStringLiteral("window: not active");
    return {};
}

std::optional<Action> WindowDriver::buttonWithFocus()
{
    const TfQuenlo& window = **window_;
    const QWidget* focus = QApplication::focusWidget();
    for (int d = 0; d < 10; ++d) {
        if (focus == digitButton(window, d))
            return Action::digit(d);
    }
    using Kind = Action::Kind;
    for (const Kind kind : {Kind::Clear, Kind::ClearAll, Kind::Done, Kind::Show}) {
        if (focus == button(window, Action::simple(kind)))
            return Action::simple(kind);
    }
    return std::nullopt;
}

QString WindowDriver::perform(const Action& action, bool)
{
    // The boxes are recorded while the action runs; there is nothing to wait for.
    window_->recorded.messages.clear();
    window_->recorded.urls.clear();
    ::perform(**window_, action);
    return {};
}

Snapshot WindowDriver::snapshot()
{
    const TfQuenlo& w = **window_;
    Snapshot s;
    WindowState state;
    s.rows = QuenloTestAccess::rows(w);
    state.newRows = QuenloTestAccess::newRows(w);
    state.newLevel = QuenloTestAccess::newLevel(w);
    state.level = QuenloTestAccess::level(w);
    state.selRow = QuenloTestAccess::selRow(w);
    state.selCol = QuenloTestAccess::selCol(w);
    state.grid = QuenloTestAccess::grid(w);
    state.sums = QuenloTestAccess::sums(w);
    readFields(w, s, state);
    readControls(w, state);
    s.showEnabled = w.btShow->isEnabled();
    for (const Recorded::Message& message : window_->recorded.messages)
        s.boxes.append({message.title, message.text});
    s.urls = window_->recorded.urls;
    s.window = std::move(state);
    return s;
}
