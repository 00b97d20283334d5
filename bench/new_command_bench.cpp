// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The whole Puzzle > New command on a window of 6 rows, as the menu runs it.
#include "window/mainwindow/tfquenlo.h"

#include <QAction>

#include <benchmark/benchmark.h>

using namespace quenlo::window;

using namespace quenlo::puzzle;

namespace {

void BM_NewCommand(benchmark::State& state)
{
    Seams seams{
        [] { return std::uint64_t{2026}; },
        [](QWidget*, const QString&, const QString&) {},
        [](const QUrl&) { return true; },
    };
    TfQuenlo window(nullptr, std::move(seams));
    window.mOptionsSize6->trigger();
    while (state.KeepRunning())
        window.mPuzzleNew->trigger();
}
BENCHMARK(BM_NewCommand)->Unit(benchmark::kMicrosecond);

} // namespace
