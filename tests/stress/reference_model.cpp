#include "reference_model.h"

ReferenceModel::ReferenceModel() = default;

void ReferenceModel::adoptPuzzle(const Snapshot& s)
{
    rows_ = newRows_;
    level_ = newLevel_;
    selRow_ = -1;
    selCol_ = -1;
    phase_ = Phase::Solving;
    sums_.fill(0);
    // Hidden rows keep what they showed; the puzzle's rows are repainted.
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            solution_[r][c] = s.grid[r][c];
            sums_[c] += s.grid[r][c];
            const bool given = s.fills[r][c] == Fill::Yellow;
            fields_[r][c] = {given ? Fill::Yellow : Fill::White,
                             given ? QString::number(s.grid[r][c]) : QString()};
        }
    }
    message_.reset();
    url_ = false;
}

void ReferenceModel::restore(int row, int column)
{
    Field& f = fields_[row][column];
    f.fill = f.text.isEmpty() ? Fill::White : Fill::Lime;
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

bool ReferenceModel::verdict() const
{
    // Columns add up (an empty field counts nothing) and no two touching
    // fields hold the same entry, two empty ones included.
    auto entry = [this](int r, int c) {
        return fields_[r][c].text.isEmpty() ? -1 : fields_[r][c].text.toInt();
    };
    for (int c = 0; c < kColumns; ++c) {
        int sum = 0;
        for (int r = 0; r < rows_; ++r)
            sum += std::max(entry(r, c), 0);
        if (sum != sums_[c])
            return false;
    }
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Right and the three below cover every touching pair once.
            const int neighbours[4][2] = {{r, c + 1}, {r + 1, c - 1}, {r + 1, c}, {r + 1, c + 1}};
            for (const auto& [nr, nc] : neighbours) {
                if (nr < rows_ && nc >= 0 && nc < kColumns && entry(nr, nc) == entry(r, c))
                    return false;
            }
        }
    }
    return true;
}

void ReferenceModel::apply(const Action& action)
{
    using Kind = Action::Kind;
    message_.reset();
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
        break;
    case Kind::Digit:
        write(QString::number(action.value));
        break;
    case Kind::Clear:
        write(QString());
        break;
    case Kind::ClearAll:
        if (phase_ != Phase::Solving)
            break; // disabled
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (fields_[r][c].fill != Fill::Yellow)
                    fields_[r][c] = {Fill::White, QString()};
            }
        }
        selRow_ = selCol_ = -1;
        break;
    case Kind::Done:
        if (phase_ != Phase::Solving)
            break; // disabled
        selRow_ = selCol_ = -1; // a red field stays red
        if (verdict()) {
            phase_ = Phase::Solved;
            message_ = {QStringLiteral("Quenlo"),
                        QStringLiteral("You have successfully solved this Quenlo puzzle!")};
        } else {
            phase_ = Phase::Failed;
            message_ = {QStringLiteral("Quenlo"),
                        QStringLiteral("Sorry. Your numbers are no valid solution of this Quenlo puzzle !")};
        }
        break;
    case Kind::Show:
        if (phase_ != Phase::Failed)
            break; // disabled
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (fields_[r][c].fill != Fill::Yellow)
                    fields_[r][c] = {Fill::Lime, QString::number(solution_[r][c])};
            }
        }
        phase_ = Phase::Revealed;
        break;
    case Kind::New:
        break; // completed by adoptPuzzle
    case Kind::Size:
        newRows_ = action.value;
        break;
    case Kind::Level:
        newLevel_ = action.value;
        break;
    case Kind::About:
        message_ = {QStringLiteral("About \"Quenlo\""), QString()};
        break;
    case Kind::Licence:
        message_ = {QStringLiteral("Quenlo licence"), QString()};
        break;
    case Kind::Website:
        url_ = true;
        break;
    }
}

QStringList ReferenceModel::compare(const Snapshot& s) const
{
    QStringList problems;
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const Field& f = fields_[r][c];
            if (s.fills[r][c] != f.fill || s.texts[r][c] != f.text)
                problems << QStringLiteral("model: field (%1, %2) is %3 with \"%4\", expected %5 with \"%6\"")
                                .arg(r).arg(c)
                                .arg(fillName(s.fills[r][c]), s.texts[r][c], fillName(f.fill), f.text);
        }
    }
    if (s.selRow != selRow_ || s.selCol != selCol_)
        problems << QStringLiteral("model: selection (%1, %2), expected (%3, %4)")
                        .arg(s.selRow).arg(s.selCol).arg(selRow_).arg(selCol_);
    if (s.rows != rows_ || s.level != level_ || s.newRows != newRows_ || s.newLevel != newLevel_)
        problems << QStringLiteral("model: %1 rows level %2, next %3 rows level %4; expected %5, %6, %7, %8")
                        .arg(s.rows).arg(s.level).arg(s.newRows).arg(s.newLevel)
                        .arg(rows_).arg(level_).arg(newRows_).arg(newLevel_);
    if (s.sums != sums_)
        problems << QStringLiteral("model: column sums changed since New");
    for (int r = 0; r < rows_; ++r) {
        if (s.grid[r] != solution_[r])
            problems << QStringLiteral("model: solution row %1 changed since New").arg(r);
    }
    const bool solving = phase_ == Phase::Solving;
    if (s.doneEnabled != solving || s.clearAllEnabled != solving
        || s.showEnabled != (phase_ == Phase::Failed))
        problems << QStringLiteral("model: buttons do not show the %1 phase").arg(phaseName(phase_));
    return problems;
}
