// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "window_record.h"

#include "shared/quenlo_test_access.h"
#include "window/board/field_colours.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>

#include <utility>

using namespace quenlo::window;

namespace {

QString colourName(const QColor& colour) { return colour.name(QColor::HexRgb); }

QString quoted(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The colours the game sets on a control itself; the others are the theme's.
QString ownColours(const QWidget& control)
{
    static const std::pair<QPalette::ColorRole, const char*> kRoles[] = {
        {QPalette::Window, "window"}, {QPalette::WindowText, "window-text"},
        {QPalette::Base, "base"},     {QPalette::Text, "text"},
        {QPalette::Button, "button"}, {QPalette::ButtonText, "button-text"},
    };
    QStringList set;
    for (const auto& [role, name] : kRoles)
        if (control.palette().isBrushSet(QPalette::Active, role))
            set << QStringLiteral("%1=%2").arg(QLatin1String(name),
                                               colourName(control.palette().color(role)));
    return set.join(QLatin1Char(' '));
}

// A memo's text line by line, a caption as it stands.
QStringList textOf(const QWidget& control)
{
    QStringList lines;
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&control))
        lines = memo->toPlainText().split(QLatin1Char('\n'));
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        lines << button->text();
    else if (const auto* caption = qobject_cast<const TStaticText*>(&control))
        lines << caption->text();
    for (QString& line : lines)
        line = quoted(line);
    return lines;
}

void recordMenu(QStringList& record, const QList<QAction*>& actions, int depth)
{
    for (const QAction* action : actions) {
        QString line = QStringLiteral("menu ") + QStringLiteral("  ").repeated(depth);
        if (action->isSeparator()) {
            line += QLatin1String("----");
        } else {
            line += quoted(action->text());
            if (action->isCheckable())
                line += action->isChecked() ? QLatin1String(" [x]") : QLatin1String(" [ ]");
            if (!action->isEnabled())
                line += QLatin1String(" disabled");
        }
        record << line;
        if (action->menu())
            recordMenu(record, action->menu()->actions(), depth + 1);
    }
}

} // namespace

QStringList windowRecord(const TfQuenlo& window)
{
    QStringList record{QStringLiteral("title ") + quoted(window.windowTitle()),
                       QStringLiteral("fills given=%1 selected=%2 written=%3 empty=%4")
                           .arg(colourName(kYellow), colourName(kRed), colourName(kLime),
                                colourName(kWhite))};
    recordMenu(record, window.mMenu->actions(), 0);

    QSet<const QWidget*> puzzleTexts;
    for (const auto& row : QuenloTestAccess::labels(window))
        for (const TStaticText* field : row)
            puzzleTexts.insert(field);
    for (const TStaticText* sum : QuenloTestAccess::sumLabels(window))
        puzzleTexts.insert(sum);

    const QList<QWidget*> controls =
        window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        const QRect place = control->geometry();
        // The kind of control without the game's namespace, as the record has it.
        QStringList line{QString::fromLatin1(control->metaObject()->className()).section(QStringLiteral("::"), -1),
                         control->objectName(),
                         QStringLiteral("%1,%2 %3x%4")
                             .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()),
                         QStringLiteral("%1px%2").arg(control->font().pixelSize())
                             .arg(control->font().bold() ? " bold" : "")};
        if (control->isHidden())
            line << QStringLiteral("hidden");
        if (!control->isEnabled())
            line << QStringLiteral("disabled");
        line << ownColours(*control);
        const QStringList text = puzzleTexts.contains(control) ? QStringList() : textOf(*control);
        if (text.size() == 1)
            line << text.first();
        line.removeAll(QString());
        record << line.join(QLatin1Char(' '));
        if (text.size() > 1)
            for (const QString& textLine : text)
                record << QStringLiteral("  ") + textLine;
    }
    return record;
}
