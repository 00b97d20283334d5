#include "play_action.h"

#include "window/tfquenlo.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

// Where the player sees the grid: squares 60 pixels wide from (8, 224), each
// field text covering the middle 40 pixels of its square's height.
constexpr int kGridLeft = 8;
constexpr int kGridTop = 224;
constexpr int kField = 60;
constexpr int kTextInset = 10;

// A left click at a point of the client area, delivered to the window as the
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

} // namespace

std::optional<Action> buttonWithFocus(const TfQuenlo& window)
{
    const QWidget* focus = QApplication::focusWidget();
    for (int d = 0; d < 10; ++d) {
        if (focus == digitButton(window, d))
            return Action::digit(d);
    }
    if (focus == window.btClear)
        return Action::simple(Action::Kind::Clear);
    if (focus == window.btClearAll)
        return Action::simple(Action::Kind::ClearAll);
    if (focus == window.btDone)
        return Action::simple(Action::Kind::Done);
    if (focus == window.btShow)
        return Action::simple(Action::Kind::Show);
    return std::nullopt;
}

QString Action::describe() const
{
    switch (kind) {
    case Kind::FieldText:
        if (atCentre)
            return QStringLiteral("click the text of field (%1, %2)").arg(row).arg(column);
        return QStringLiteral("click the text of field (%1, %2) at +%3,+%4 in its square")
            .arg(row).arg(column).arg(dx).arg(dy);
    case Kind::FieldRight:
        return QStringLiteral("right-click the text of field (%1, %2)").arg(row).arg(column);
    case Kind::FieldBand:
        return QStringLiteral("click square (%1, %2) at +%3,+%4, %5 its text")
            .arg(row).arg(column).arg(dx).arg(dy)
            .arg(dy < kTextInset ? QStringLiteral("above") : QStringLiteral("below"));
    case Kind::Digit:
        return QStringLiteral("click \"%1\"").arg(value);
    case Kind::Clear:
        return QStringLiteral("click \"Clear\"");
    case Kind::ClearAll:
        return QStringLiteral("click \"Clear all\"");
    case Kind::Done:
        return QStringLiteral("click \"Done\"");
    case Kind::Show:
        return QStringLiteral("click \"Show\"");
    case Kind::New:
        return QStringLiteral("Puzzle > New");
    case Kind::Size:
        return QStringLiteral("Options > Puzzle size > \"%1 x 10\"").arg(value);
    case Kind::Level:
        return QStringLiteral("Options > Difficulty > \"Level %1\"").arg(value);
    case Kind::About:
        return QStringLiteral("Help > About");
    case Kind::Licence:
        return QStringLiteral("Help > Source and copyright");
    case Kind::Website:
        return QStringLiteral("Help > website");
    case Kind::Tab:
        return QStringLiteral("press Tab");
    case Kind::Space:
        return QStringLiteral("press Space");
    }
    return QStringLiteral("?");
}

void perform(TfQuenlo& window, const Action& action)
{
    using Kind = Action::Kind;
    const QPoint square(kGridLeft + kField * action.column, kGridTop + kField * action.row);
    switch (action.kind) {
    case Kind::FieldText:
        clickAt(window, square + (action.atCentre ? QPoint(kField / 2, kField / 2)
                                                  : QPoint(action.dx, action.dy)));
        break;
    case Kind::FieldBand:
        clickAt(window, square + QPoint(action.dx, action.dy));
        break;
    case Kind::FieldRight:
        clickAt(window, square + QPoint(kField / 2, kField / 2), Qt::RightButton);
        break;
    case Kind::Digit:
        clickButton(window, digitButton(window, action.value));
        break;
    case Kind::Clear:
        clickButton(window, window.btClear);
        break;
    case Kind::ClearAll:
        clickButton(window, window.btClearAll);
        break;
    case Kind::Done:
        clickButton(window, window.btDone);
        break;
    case Kind::Show:
        clickButton(window, window.btShow);
        break;
    case Kind::New:
        window.mPuzzleNew->trigger();
        break;
    case Kind::Size:
        (action.value == 4   ? window.mOptionsSize4
         : action.value == 5 ? window.mOptionsSize5
                             : window.mOptionsSize6)
            ->trigger();
        break;
    case Kind::Level:
        (action.value == 1 ? window.mOptionsLevel1 : window.mOptionsLevel2)->trigger();
        break;
    case Kind::About:
        window.mHelpAbout->trigger();
        break;
    case Kind::Licence:
        window.mHelpCopyright->trigger();
        break;
    case Kind::Website:
        window.mHelpWebsite->trigger();
        break;
    case Kind::Tab:
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        break;
    case Kind::Space:
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        break;
    }
    // Let the window repaint what changed, as it would between two clicks.
    QCoreApplication::processEvents();
}
