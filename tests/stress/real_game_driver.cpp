// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "real_game_driver.h"

#include "rig/screen_reading.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace quenlo::window;

namespace {

constexpr int kBoxMs = 20000; // how long a box that the rules call for may take to show

QStringList menuPath(const Action& action)
{
    using Kind = Action::Kind;
    switch (action.kind) {
    case Kind::New:
        return {"Puzzle", "New"};
    case Kind::Size:
        return {"Options", "Puzzle size", QStringLiteral("%1 x 10").arg(action.value)};
    case Kind::Level:
        return {"Options", "Difficulty", QStringLiteral("Level %1").arg(action.value)};
    case Kind::About:
        return {"Help", "About"};
    case Kind::Licence:
        return {"Help", "Source and copyright"};
    case Kind::Website:
        return {"Help", "\"Mindquarry\" website"};
    default:
        return {};
    }
}

std::optional<QRect> button(const Action& action)
{
    using Kind = Action::Kind;
    switch (action.kind) {
    case Kind::Digit:
        return layout::digitButton(action.value);
    case Kind::Clear:
        return layout::kClear;
    case Kind::ClearAll:
        return layout::kClearAll;
    case Kind::Done:
        return layout::kDone;
    case Kind::Show:
        return layout::kShow;
    default:
        return std::nullopt;
    }
}

// The fields: a square drawn in any way is shown; the puzzle's rows are the
// leading rows shown whole. A hidden field's fill and digit cannot be seen.
void readFields(const QImage& shot, Snapshot& s)
{
    const QRgb background = shot.pixel(client_area::kBackgroundProbe);
    s.rows = 0;
    for (int r = 0; r < kMaxRows; ++r) {
        bool whole = true;
        for (int c = 0; c < kColumns; ++c) {
            const QRgb fill = RealGame::fill(shot, r, c);
            s.squareShown[r][c] = fill != background;
            whole = whole && s.squareShown[r][c];
            s.fills[r][c] = s.squareShown[r][c] ? shownFill(QColor::fromRgba(fill)) : Fill::Unseen;
            // A digit: anything but the fill inside the outline, across the text.
            if (s.squareShown[r][c])
                s.showsDigit[r][c] = !allPixels(shot, layout::fieldText(r, c).adjusted(3, 0, -3, 0), fill);
        }
        if (whole && s.rows == r)
            s.rows = r + 1;
    }
    for (int r = s.rows; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (!s.squareShown[r][c] && !hiddenLooksBare(shot, r, c, s.rows, background)) {
                s.squareShown[r][c] = true; // drawn in part
                s.fills[r][c] = Fill::Other;
            }
        }
    }
}

// Each column's sum stands where its blue digits are: under 4, 5 or 6 rows;
// -1 where none shows, -2 where more than one does.
void readSums(const QImage& shot, Snapshot& s)
{
    for (int c = 0; c < kColumns; ++c) {
        s.sumTops[c] = -1;
        for (int rows = 4; rows <= kMaxRows; ++rows) {
            if (anyPixel(shot, layout::sumText(c, rows), colour::kBlue))
                s.sumTops[c] = s.sumTops[c] == -1 ? layout::sumTop(rows) : -2;
        }
    }
}

} // namespace

RealGameDriver::RealGameDriver(XSession& x, QString program) : x_(x), program_(std::move(program)) {}

DriverFactory RealGameDriver::factory(XSession& x, const QString& program)
{
    return [&x, program] { return std::make_unique<RealGameDriver>(x, program); };
}

// The desktop's opener, first in the game's PATH: a script of ours that notes
// each address it is handed, one a line.
QString RealGameDriver::writeOpener()
{
    QString bin = x_.tempPath() + QStringLiteral("/play-bin");
    openerCalls_ = x_.tempPath() + QStringLiteral("/play-opener.calls");
    callsRead_ = 0;
    QFile::remove(openerCalls_);
    QFile opener(bin + QStringLiteral("/xdg-open"));
    if (!QDir().mkpath(bin) || !opener.open(QIODevice::WriteOnly)
        || opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n")
                            .arg(openerCalls_).toLocal8Bit()) < 0
        || !opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner))
        return {};
    return bin;
}

QString RealGameDriver::start()
{
    game_ = std::make_unique<RealGame>(x_, program_);
    const QString bin = writeOpener();
    if (bin.isEmpty())
        return QStringLiteral("cannot write the opener");
    QString problem = game_->start({}, bin);
    if (!problem.isEmpty())
        return problem;
    if (!game_->movePointerAway())
        return QStringLiteral("the pointer does not move");
    showDisabled_ = game_->shot().copy(layout::kShow);
    return showDisabled_.isNull() ? QStringLiteral("no shot of the game") : QString();
}

bool RealGameDriver::supports(Action::Kind kind) const
{
    // Space presses the button with the focus, which only the game knows.
    return kind != Action::Kind::Space;
}

bool RealGameDriver::act(const Action& action)
{
    using Kind = Action::Kind;
    const QPoint square = layout::square(action.row, action.column).topLeft();
    const QPoint centre(layout::kFieldSize / 2, layout::kFieldSize / 2);
    if (const std::optional<QRect> rect = button(action))
        return game_->clickButton(*rect);
    if (const QStringList path = menuPath(action); !path.isEmpty())
        return game_->menu(path);
    switch (action.kind) {
    case Kind::FieldText:
        return game_->click(square + (action.atCentre ? centre : QPoint(action.dx, action.dy)));
    case Kind::FieldBand:
        return game_->click(square + QPoint(action.dx, action.dy));
    case Kind::FieldRight:
        return game_->rightClick(square + centre);
    case Kind::Tab:
        return game_->pressKey(QStringLiteral("Tab"));
    default:
        return false;
    }
}

// Reads and closes every box the action opened, waiting for one the rules call for.
bool RealGameDriver::readBoxes(bool boxExpected)
{
    if (boxExpected && !QTest::qWaitFor([&] { return game_->box().has_value(); }, kBoxMs))
        return true; // the model reports the missing box
    while (const std::optional<RealGame::Box> box = game_->box()) {
        boxes_.append({box->title, std::nullopt});
        if (!game_->closeBox())
            return false;
    }
    return true;
}

// The addresses noted since the last call; the opener runs apart from the game,
// so after the website item its note is waited for.
QList<QUrl> RealGameDriver::openedSince(qsizetype& seen, bool wait)
{
    QStringList lines;
    auto read = [&] {
        QFile calls(openerCalls_);
        lines = calls.open(QIODevice::ReadOnly)
            ? QString::fromLocal8Bit(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
        return lines.size() > seen;
    };
    if (!read() && wait && !QTest::qWaitFor(read, kBoxMs))
        return {};
    QList<QUrl> urls;
    for (const QString& line : lines.mid(seen))
        urls << QUrl(line);
    seen = lines.size();
    return urls;
}

QString RealGameDriver::perform(const Action& action, bool boxExpected)
{
    boxes_.clear();
    if (!act(action))
        return QStringLiteral("the game did not take \"%1\"").arg(action.describe());
    if (!readBoxes(boxExpected))
        return QStringLiteral("a box did not close");
    urls_ = openedSince(callsRead_, action.kind == Action::Kind::Website);
    return {};
}

Snapshot RealGameDriver::snapshot()
{
    Snapshot s;
    // Off the window, lest the pointer hover over Show.
    if (!game_->movePointerAway())
        return s;
    QImage shot = game_->shot();
    // What a closed box covered is repainted some passes of the game's event
    // loop later: the shot counts once it stands still.
    for (QImage previous; !boxes_.isEmpty() && !shot.isNull() && shot != previous;) {
        previous = shot;
        shot = game_->shot();
    }
    if (shot.isNull())
        return s;
    readFields(shot, s);
    readSums(shot, s);
    s.showEnabled = shot.copy(layout::kShow) != showDisabled_;
    s.boxes = boxes_;
    s.urls = urls_;
    return s;
}

QString RealGameDriver::finish()
{
    if (!game_->menu({"Puzzle", "Exit"}))
        return QStringLiteral("Puzzle > Exit did not answer");
    const int status = game_->waitForExit();
    return status == 0 ? QString() : QStringLiteral("the game ended with status %1").arg(status);
}
