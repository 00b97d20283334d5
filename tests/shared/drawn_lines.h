// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Holding the lines a screen reader is given for a text against a picture of
// the text, for the widget and the real-window tests alike. Each line must hold
// text and come once, every pixel of ink (any pixel that is not the ground)
// must stand in the box of one line, each line's box must hold ink and stand
// below the box before it, and each character's box must lie inside its line's box.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>

struct ReadLine {
    int start = 0;
    int end = 0;
    QString text;
    QRect box;              // in the picture's pixels
    QList<QRect> characters; // likewise
};

// Returns the problem, or an empty string. `inside` is the part of the picture
// that only the text draws on, on a ground of one colour.
inline QString linesAgainstInk(const QList<ReadLine>& lines, const QImage& picture,
                               const QRect& inside, QRgb ground)
{
    // Readers step on from a line's end and want a new line with text there: an
    // empty line has no place on the screen (Orca 48 takes it for the top of
    // what is shown), and a line given again is read twice.
    QList<ReadLine> drawn;
    for (const ReadLine& line : lines) {
        if (line.text.trimmed().isEmpty())
            return QStringLiteral("the line at %1-%2 is empty").arg(line.start).arg(line.end);
        if (!drawn.isEmpty() && drawn.last().start == line.start)
            return QStringLiteral("\"%1\" is given again at its end").arg(line.text);
        if (!drawn.isEmpty() && line.box.top() <= drawn.last().box.bottom())
            return QStringLiteral("\"%1\" at y %2 does not stand below \"%3\" at y %4")
                .arg(line.text).arg(line.box.y()).arg(drawn.last().text).arg(drawn.last().box.y());
        for (qsizetype i = 0; i < line.characters.size(); ++i)
            if (!line.characters[i].isEmpty() && !line.box.contains(line.characters[i]))
                return QStringLiteral("character %1 of \"%2\" lies outside its line").arg(i).arg(line.text);
        drawn.append(line);
    }
    if (drawn.isEmpty())
        return QStringLiteral("no line to read");

    QList<int> inkPixels(drawn.size());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (picture.pixel(x, y) == ground)
                continue;
            qsizetype owner = -1;
            for (qsizetype k = 0; k < drawn.size(); ++k)
                if (drawn[k].box.top() <= y && y <= drawn[k].box.bottom())
                    owner = k;
            if (owner < 0)
                return QStringLiteral("ink at %1,%2 lies in no line's box").arg(x).arg(y);
            const QRect& box = drawn[owner].box;
            // A glyph's edge may shade the pixel next to its advance.
            if (x < box.left() - 1 || x > box.right() + 1)
                return QStringLiteral("ink at %1,%2 lies beside the box of \"%3\"")
                    .arg(x).arg(y).arg(drawn[owner].text);
            ++inkPixels[owner];
        }
    }
    for (qsizetype k = 0; k < drawn.size(); ++k)
        if (inkPixels[k] == 0)
            return QStringLiteral("nothing is drawn in the box of \"%1\"").arg(drawn[k].text);
    return {};
}

// The words of the lines, in the order a reader walks them.
inline QStringList wordsOf(const QList<ReadLine>& lines)
{
    QStringList words;
    for (const ReadLine& line : lines)
        words += line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words;
}
