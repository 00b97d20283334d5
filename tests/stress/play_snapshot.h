// Everything of the window that random play compares, read at one moment.
#pragma once

#include "quenlo_test_access.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include <array>

// The four fills a field may show, and anything else it must never show.
enum class Fill { White, Red, Lime, Yellow, Other };

Fill fillOf(const QColor& colour);
QString fillName(Fill fill);

// The phase of the puzzle on screen, as its three buttons show it.
enum class Phase { Solving, Solved, Failed, Revealed };

QString phaseName(Phase phase);

template <class T>
using FieldArray = std::array<std::array<T, kColumns>, kMaxRows>;

struct Snapshot {
    int newRows = 0;
    int rows = 0;
    int newLevel = 0;
    int level = 0;
    int selRow = 0;
    int selCol = 0;
    Grid grid{};
    ColumnSums sums{};

    FieldArray<Fill> fills{};
    FieldArray<QString> texts;
    FieldArray<bool> squareShown{};
    FieldArray<bool> textShown{};
    std::array<QString, kColumns> sumTexts;
    std::array<int, kColumns> sumTops{};

    bool doneEnabled = false;
    bool clearAllEnabled = false;
    bool showEnabled = false;
    std::array<bool, 3> sizeChecked{};  // "4 x 10", "5 x 10", "6 x 10"
    std::array<bool, 2> levelChecked{}; // "Level 1", "Level 2"
    bool windowShown = false;
    QString focus;             // the name of the widget with the keyboard focus
    bool focusEnabled = false;

    static Snapshot of(const TestWindow& window);
};
