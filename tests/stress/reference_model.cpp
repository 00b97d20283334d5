// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "reference_model.h"

#include "shared/expected.h"

#include <algorithm>

namespace {

const QString kTitle = QString::fromLatin1(expected::kVerdictTitle);
const QString kSolved = QString::fromLatin1(expected::kSolvedText);
const QString kFailed = QString::fromLatin1(expected::kFailedText);

} // namespace

ReferenceModel::ReferenceModel() = default;

void ReferenceModel::adoptPuzzle(const Snapshot& s)
{
    rows_ = newRows_;
    level_ = newLevel_;
    selRow_ = -1;
    selCol_ = -1;
    phase_ = Phase::Solving;
    verdictUnknown_ = false;
    solution_.reset();
    sums_.reset();
    if (s.window) {
        solution_ = s.window->grid;
        sums_ = ColumnSums{};
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < kColumns; ++c)
                (*sums_)[c] += s.window->grid[r][c];
    }
    // Hidden rows keep what they showed; the puzzle's rows are repainted.
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const bool given = s.fills[r][c] == Fill::Yellow;
            Field& f = fields_[r][c];
            f.fill = given ? Fill::Yellow : Fill::White;
            f.text = QString();
            if (given)
                f.text = solution_ ? std::optional(QString::number((*solution_)[r][c])) : std::nullopt;
        }
    }
    box_.reset();
    url_ = false;
}

void ReferenceModel::restore(int row, int column)
{
    Field& f = fields_[row][column];
    f.fill = f.empty() ? Fill::White : Fill::Lime;
}

void ReferenceModel::select(int row, int column)
{
    Field& f = fields_[row][column];
    if (f.fill == Fill::Yellow)
        return;
    if (f.fill == Fill::Red) {
        restore(row, column);
        selRow_ = selCol_ = -1;
        return;
    }
    if (selRow_ != -1)
        restore(selRow_, selCol_);
    f.fill = Fill::Red;
    selRow_ = row;
    selCol_ = column;
}

void ReferenceModel::write(const QString& text)
{
    if (selRow_ == -1)
        return;
    Field& f = fields_[selRow_][selCol_];
    f.text = text;
    f.fill = text.isEmpty() ? Fill::White : Fill::Lime;
}

void ReferenceModel::clearAll()
{
    if (phase_ != Phase::Solving)
        return; // disabled
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (fields_[r][c].fill != Fill::Yellow)
                fields_[r][c] = {Fill::White, QString()};
        }
    }
    selRow_ = selCol_ = -1;
}

ReferenceModel::Verdict ReferenceModel::verdict() const
{
    // An entry is a digit, -1 for an empty field, or none where the model has
    // not seen the digit. A rule broken among the known entries fails the
    // grid; the grid is solved only when every rule holds of every entry.
    auto entry = [this](int r, int c) -> std::optional<int> {
        const Field& f = fields_[r][c];
        if (!f.text)
            return std::nullopt;
        return f.text->isEmpty() ? -1 : f.text->toInt();
    };
    bool allKnown = sums_.has_value();
    // Columns add up (an empty field counts nothing).
    for (int c = 0; c < kColumns && sums_; ++c) {
        int sum = 0;
        bool known = true;
        for (int r = 0; r < rows_; ++r) {
            known = known && entry(r, c);
            sum += std::max(entry(r, c).value_or(0), 0);
        }
        if (known && sum != (*sums_)[c])
            return Verdict::Failed;
    }
    for (int r = 0; r < rows_; ++r) {
        std::array<int, kColumns> seen{};
        for (int c = 0; c < kColumns; ++c) {
            const std::optional<int> here = entry(r, c);
            allKnown = allKnown && here;
            if (!here)
                continue;
            // No two touching fields hold the same entry, two empty ones
            // included: right and the three below cover every pair once.
            const int neighbours[4][2] = {{r, c + 1}, {r + 1, c - 1}, {r + 1, c}, {r + 1, c + 1}};
            for (const auto& [nr, nc] : neighbours) {
                if (nr < rows_ && nc >= 0 && nc < kColumns && entry(nr, nc) == here)
                    return Verdict::Failed;
            }
            // Every row holds each digit once, an empty field counting as 0.
            if (++seen[static_cast<std::size_t>(std::max(*here, 0))] > 1)
                return Verdict::Failed;
        }
    }
    return allKnown ? Verdict::Solved : Verdict::Unknown;
}

void ReferenceModel::done()
{
    if (phase_ != Phase::Solving)
        return; // disabled
    selRow_ = selCol_ = -1; // a red field stays red
    switch (verdict()) {
    case Verdict::Solved:
        takeVerdict(true);
        break;
    case Verdict::Failed:
        takeVerdict(false);
        break;
    case Verdict::Unknown:
        verdictUnknown_ = true;
        box_ = ShownBox{kTitle, std::nullopt};
        break;
    }
}

void ReferenceModel::takeVerdict(bool solved)
{
    verdictUnknown_ = false;
    phase_ = solved ? Phase::Solved : Phase::Failed;
    box_ = ShownBox{kTitle, solved ? kSolved : kFailed};
}

void ReferenceModel::show()
{
    if (phase_ != Phase::Failed)
        return; // disabled
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (fields_[r][c].fill == Fill::Yellow)
                continue;
            fields_[r][c].fill = Fill::Lime;
            fields_[r][c].text =
                solution_ ? std::optional(QString::number((*solution_)[r][c])) : std::nullopt;
        }
    }
    phase_ = Phase::Revealed;
}

void ReferenceModel::apply(const Action& action)
{
    using Kind = Action::Kind;
    box_.reset();
    url_ = false;
    switch (action.kind) {
    case Kind::FieldText:
        // A hidden field takes no click: the point lies on a sum text or on nothing.
        if (action.row < rows_)
            select(action.row, action.column);
        break;
    case Kind::FieldBand:  // the square outside its text takes no click
    case Kind::FieldRight: // only the left button clicks
    case Kind::Tab:
    case Kind::Space:      // with no button to press
    case Kind::New:        // completed by adoptPuzzle
        break;
    case Kind::Digit:
        write(QString::number(action.value));
        break;
    case Kind::Clear:
        write(QString());
        break;
    case Kind::ClearAll:
        clearAll();
        break;
    case Kind::Done:
        done();
        break;
    case Kind::Show:
        show();
        break;
    case Kind::Size:
        newRows_ = action.value;
        break;
    case Kind::Level:
        newLevel_ = action.value;
        break;
    case Kind::About:
        box_ = ShownBox{QString::fromLatin1(expected::kAboutTitle), QString()};
        break;
    case Kind::Licence:
        box_ = ShownBox{QString::fromLatin1(expected::kLicenceTitle), QString()};
        break;
    case Kind::Website:
        url_ = true;
        break;
    }
}

void ReferenceModel::compareFields(const Snapshot& s, QStringList& problems) const
{
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Field& f = fields_[r][c];
            const QString text = s.window ? s.window->texts[r][c] : QString();
            const bool textDiffers = (s.window && f.text && text != *f.text)
                || s.showsDigit[r][c] == f.empty(); // never where unseen
            if ((s.fills[r][c] != Fill::Unseen && s.fills[r][c] != f.fill) || textDiffers)
                problems << QStringLiteral("model: field (%1, %2) is %3 with \"%4\", expected %5 with \"%6\"")
                                .arg(r).arg(c)
                                .arg(fillName(s.fills[r][c]),
                                     s.window ? text : s.showsDigit[r][c].value_or(false) ? "a digit" : "",
                                     fillName(f.fill), f.text.value_or(QStringLiteral("a digit")));
        }
    }
}

void ReferenceModel::compareWindowState(const WindowState& w, QStringList& problems) const
{
    if (w.selRow != selRow_ || w.selCol != selCol_)
        problems << QStringLiteral("model: selection (%1, %2), expected (%3, %4)")
                        .arg(w.selRow).arg(w.selCol).arg(selRow_).arg(selCol_);
    if (w.level != level_ || w.newRows != newRows_ || w.newLevel != newLevel_)
        problems << QStringLiteral("model: level %1, next %2 rows level %3; expected %4, %5, %6")
                        .arg(w.level).arg(w.newRows).arg(w.newLevel)
                        .arg(level_).arg(newRows_).arg(newLevel_);
    if (sums_ && w.sums != *sums_)
        problems << QStringLiteral("model: column sums changed since New");
    for (int r = 0; r < rows_ && solution_; ++r) {
        if (w.grid[r] != (*solution_)[r])
            problems << QStringLiteral("model: solution row %1 changed since New").arg(r);
    }
    const bool solving = phase_ == Phase::Solving;
    if (w.doneEnabled != solving || w.clearAllEnabled != solving)
        problems << QStringLiteral("model: Done and Clear all do not show the %1 phase")
                        .arg(phaseName(phase_));
}

void ReferenceModel::compareBoxes(const Snapshot& s, QStringList& problems) const
{
    if (s.boxes.size() != (box_ ? 1 : 0)) {
        problems << QStringLiteral("messages: %1 boxes shown, expected %2")
                        .arg(s.boxes.size()).arg(box_ ? 1 : 0);
        return;
    }
    if (!box_)
        return;
    // An expected text that is empty stands for any text that is not.
    const ShownBox& shown = s.boxes[0];
    const bool textDiffers = shown.text && box_->text
        && (box_->text->isEmpty() ? shown.text->isEmpty() : *shown.text != *box_->text);
    if (shown.title != box_->title || textDiffers)
        problems << QStringLiteral("messages: box \"%1\": \"%2\", expected \"%3\": \"%4\"")
                        .arg(shown.title, shown.text.value_or(QStringLiteral("(unread)")),
                             box_->title, box_->text.value_or(QStringLiteral("(either verdict)")));
}

QStringList ReferenceModel::compare(const Snapshot& s) const
{
    QStringList problems;
    compareFields(s, problems);
    if (s.rows != rows_)
        problems << QStringLiteral("model: %1 rows, expected %2").arg(s.rows).arg(rows_);
    if (s.showEnabled != (phase_ == Phase::Failed))
        problems << QStringLiteral("model: Show does not show the %1 phase").arg(phaseName(phase_));
    if (s.window)
        compareWindowState(*s.window, problems);
    compareBoxes(s, problems);
    if (s.urls.size() != (url_ ? 1 : 0) || (url_ && s.urls[0].scheme() != QLatin1String("https")))
        problems << QStringLiteral("website: %1 addresses opened, expected %2 https address")
                        .arg(s.urls.size()).arg(url_ ? 1 : 0);
    return problems;
}
