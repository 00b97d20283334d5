#include "play_snapshot.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

Fill fillOf(const QColor& colour)
{
    // Exact RGB values; the alpha must be opaque too.
    if (colour == QColor(255, 255, 255))
        return Fill::White;
    if (colour == QColor(255, 0, 0))
        return Fill::Red;
    if (colour == QColor(0, 255, 0))
        return Fill::Lime;
    if (colour == QColor(255, 255, 0))
        return Fill::Yellow;
    return Fill::Other;
}

QString fillName(Fill fill)
{
    switch (fill) {
    case Fill::White:
        return QStringLiteral("white");
    case Fill::Red:
        return QStringLiteral("red");
    case Fill::Lime:
        return QStringLiteral("lime");
    case Fill::Yellow:
        return QStringLiteral("yellow");
    case Fill::Other:
        break;
    }
    return QStringLiteral("another colour");
}

QString phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Solving:
        return QStringLiteral("solving");
    case Phase::Solved:
        return QStringLiteral("solved");
    case Phase::Failed:
        return QStringLiteral("failed");
    case Phase::Revealed:
        return QStringLiteral("revealed");
    }
    return QStringLiteral("?");
}

Snapshot Snapshot::of(const TestWindow& window)
{
    const TfQuenlo& w = *window;
    Snapshot s;
    s.newRows = QuenloTestAccess::newRows(w);
    s.rows = QuenloTestAccess::rows(w);
    s.newLevel = QuenloTestAccess::newLevel(w);
    s.level = QuenloTestAccess::level(w);
    s.selRow = QuenloTestAccess::selRow(w);
    s.selCol = QuenloTestAccess::selCol(w);
    s.grid = QuenloTestAccess::grid(w);
    s.sums = QuenloTestAccess::sums(w);

    const ShapeMatrix& shapes = QuenloTestAccess::shapes(w);
    const TextMatrix& labels = QuenloTestAccess::labels(w);
    for (int r = 0; r < kMaxRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            s.fills[r][c] = fillOf(shapes[r][c]->brushColor());
            s.texts[r][c] = labels[r][c]->text();
            s.squareShown[r][c] = shapes[r][c]->isVisible();
            s.textShown[r][c] = labels[r][c]->isVisible();
        }
    }
    const SumTextRow& sumLabels = QuenloTestAccess::sumLabels(w);
    for (int c = 0; c < kColumns; ++c) {
        s.sumTexts[c] = sumLabels[c]->text();
        s.sumTops[c] = sumLabels[c]->y();
    }

    s.doneEnabled = w.btDone->isEnabled();
    s.clearAllEnabled = w.btClearAll->isEnabled();
    s.showEnabled = w.btShow->isEnabled();
    s.sizeChecked = {w.mOptionsSize4->isChecked(), w.mOptionsSize5->isChecked(),
                     w.mOptionsSize6->isChecked()};
    s.levelChecked = {w.mOptionsLevel1->isChecked(), w.mOptionsLevel2->isChecked()};
    s.windowShown = w.isVisible();
    if (const QWidget* focus = QApplication::focusWidget()) {
        s.focus = focus->objectName();
        s.focusEnabled = focus->isEnabled();
    }
    return s;
}
