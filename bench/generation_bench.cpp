// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Building a solution: the row-wise builder of the game against the plain
// whole-grid builder it replaces.
#include "whole_grid.h"

#include "puzzle/random_source.h"
#include "puzzle/solution.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace quenlo::puzzle;

namespace {

// A new seed for every run of a benchmark, so that repetitions time different
// grids rather than replay the same ones.
std::uint64_t nextSeed()
{
    static std::uint64_t runs = 0;
    return 2026 + runs++;
}

void BM_BuildSolution(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    RandomSource random(nextSeed());
    Grid grid{};
    while (state.KeepRunning()) {
        buildSolution(grid, rows, random);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_BuildSolution)->DenseRange(4, 6)->Unit(benchmark::kMicrosecond);

void BM_WholeGridBaseline(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    RandomSource random(nextSeed());
    Grid grid{};
    long attempts = 0;
    while (state.KeepRunning()) {
        attempts += buildWholeGrid(grid, rows, random);
        benchmark::DoNotOptimize(grid);
    }
    // Attempts per grid: the count of failures is geometric, so a run needs
    // many grids for a steady mean.
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGridBaseline)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_WholeGridBaseline)->Arg(5)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
