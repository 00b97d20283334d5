// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// quenlo_bench: the benchmarks on the offscreen platform, ending with the
// speed-up of the row-wise builder over the whole-grid one.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// A run that was skipped or failed has no time to keep. Benchmark 1.8 says so
// in `skipped` (with a message or with an error), older releases in
// `error_occurred`.
template <typename Run>
bool hasNoTime(const Run& run)
{
    if constexpr (requires { run.skipped; })
        return run.skipped != decltype(run.skipped)::NotSkipped;
    else
        return run.error_occurred;
}

// The console table as usual, keeping each benchmark's time in seconds: its
// median when repetitions give one, else its last run.
class TimeKeepingReporter : public benchmark::ConsoleReporter {
public:
    explicit TimeKeepingReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (hasNoTime(run))
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            if (median || !medians_.contains(name))
                seconds_[name] = run.GetAdjustedRealTime()
                    / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (median)
                medians_[name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio(const std::string& slow, const std::string& fast) const
    {
        const auto s = seconds_.find(slow);
        const auto f = seconds_.find(fast);
        if (s == seconds_.end() || f == seconds_.end() || f->second <= 0)
            return;
        std::printf("%s / %s = %.0f (%s)\n", slow.c_str(), fast.c_str(), s->second / f->second,
                    medians_.contains(slow) && medians_.contains(fast) ? "medians" : "single runs");
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, bool> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TimeKeepingReporter reporter(isatty(STDOUT_FILENO)
                                     ? benchmark::ConsoleReporter::OO_Defaults
                                     : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_WholeGridBaseline/5", "BM_BuildSolution/5");
    benchmark::Shutdown();
    return 0;
}
