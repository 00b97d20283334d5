// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Test support: a window on recorded seams, and read access to its private state.
#pragma once

#include "oracles.h"
#include "window/mainwindow/tfquenlo.h"
#include "window/widgets/tshape.h"
#include "window/widgets/tstatictext.h"

#include <QList>
#include <QPushButton>
#include <QUrl>

#include <memory>

// What the window showed or opened instead of boxes and a browser.
struct Recorded {
    struct Message {
        QString title;
        QString text;
    };
    QList<Message> messages;
    QList<QUrl> urls;
    bool browserStarts = true;
};

// Seams with a fixed seed that record every message box and URL.
inline quenlo::window::Seams recordingSeams(std::uint64_t seed, Recorded& recorded)
{
    return {
        [seed] { return seed; },
        [&recorded](QWidget*, const QString& title, const QString& text) {
            recorded.messages.append({title, text});
        },
        [&recorded](const QUrl& url) {
            recorded.urls.append(url);
            return recorded.browserStarts;
        },
    };
}

class QuenloTestAccess {
public:
    static int newRows(const quenlo::window::TfQuenlo& w) { return w.iNewRows; }
    static int rows(const quenlo::window::TfQuenlo& w) { return w.iRows; }
    static int newLevel(const quenlo::window::TfQuenlo& w) { return w.iNewLevel; }
    static int level(const quenlo::window::TfQuenlo& w) { return w.iLevel; }
    static int selRow(const quenlo::window::TfQuenlo& w) { return w.iSelRow; }
    static int selCol(const quenlo::window::TfQuenlo& w) { return w.iSelCol; }
    static const quenlo::puzzle::Grid& grid(const quenlo::window::TfQuenlo& w) { return w.aGrid; }
    static const quenlo::puzzle::ColumnSums& sums(const quenlo::window::TfQuenlo& w) { return w.aSums; }
    static const quenlo::window::ShapeMatrix& shapes(const quenlo::window::TfQuenlo& w) { return w.aShapes; }
    static const quenlo::window::TextMatrix& labels(const quenlo::window::TfQuenlo& w) { return w.aLabels; }
    static const quenlo::window::SumTextRow& sumLabels(const quenlo::window::TfQuenlo& w) { return w.aSumLabels; }
};

// A window made as the program makes it, but on recorded seams.
struct TestWindow {
    explicit TestWindow(std::uint64_t seed = 1)
        : window(std::make_unique<quenlo::window::TfQuenlo>(nullptr, recordingSeams(seed, recorded)))
    {
    }
    quenlo::window::TfQuenlo& operator*() const { return *window; }
    quenlo::window::TfQuenlo* operator->() const { return window.get(); }

    QColor fill(int row, int column) const
    {
        return QuenloTestAccess::shapes(*window)[row][column]->brushColor();
    }
    QString text(int row, int column) const
    {
        return QuenloTestAccess::labels(*window)[row][column]->text();
    }

    Recorded recorded;                 // declared first: the seams refer to it
    std::unique_ptr<quenlo::window::TfQuenlo> window;
};

// The phase of the puzzle on screen is the enabled state of three buttons.
inline QString phaseOf(const quenlo::window::TfQuenlo& w)
{
    return oracle::phaseText(w.btDone->isEnabled(), w.btClearAll->isEnabled(),
                             w.btShow->isEnabled());
}
