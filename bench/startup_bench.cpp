// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// quenlo_startup_bench [RUNS [COUNTED_RUNS]]: how long the game takes from its
// start to its first painted window, and how much memory it holds then (VmHWM),
// at scale 1 and at scale 2, each against a plain Qt Widgets window of the same
// size and widgets. Both run on a private Xvfb with openbox; the runs alternate
// between the two programs and the two scales, so a busy machine slows all of
// them alike. Then, where valgrind is installed, the instructions each executes
// from exec to its first painted window, counted by callgrind (COUNTED_RUNS
// each, 3 unless given, 0 for none): a count does not depend on the machine's
// load. QUENLO_BENCH_EVERY_RUN=1 prints each run as well.
#include "rig/real_game.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Sample {
    double milliseconds = 0;
    double kibibytes = 0;
};

// The peak resident memory of a running process, from /proc.
double peakResidentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression line(QStringLiteral("VmHWM:\\s+(\\d+) kB"));
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toDouble();
}

// One start of the program at the given scale, or nothing if it failed.
std::optional<Sample> measure(XSession& x, const QString& program, int scale)
{
    RealGame game(x, program);
    game.setScale(scale);
    game.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    QElapsedTimer timer;
    timer.start();
    const QString problem = game.start();
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(problem));
        return std::nullopt;
    }
    return Sample{milliseconds, peakResidentKiB(game.pid())};
}

// The instructions the program executes from exec until its window is painted,
// counted by callgrind; nothing if it failed. The count runs on until the rig
// has seen the painted window and the program is told to end; it waits idle
// meanwhile, which costs next to nothing.
std::optional<double> countInstructions(XSession& x, const QString& valgrind,
                                        const QString& program, int scale)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("callgrind.out"));
    RealGame game(x, valgrind);
    game.setScale(scale);
    game.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    const QString problem = game.start({QStringLiteral("--tool=callgrind"),
                                        QStringLiteral("--callgrind-out-file=") + out, program});
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s under callgrind: %s\n", qPrintable(program), qPrintable(problem));
        return std::nullopt;
    }
    // Callgrind writes its counts when the program ends by SIGTERM too.
    ::kill(static_cast<pid_t>(game.pid()), SIGTERM);
    game.waitForExit(60000);
    QFile counts(out);
    if (!counts.open(QIODevice::ReadOnly))
        return std::nullopt;
    static const QRegularExpression summary(QStringLiteral("^summary: (\\d+)"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = summary.match(QString::fromLatin1(counts.readAll()));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const int countedRuns = argc > 2 ? std::max(0, QString::fromLocal8Bit(argv[2]).toInt()) : 3;
    const std::map<QString, QString> programs{{QStringLiteral("quenlo"), QStringLiteral(QUENLO_GAME_PATH)},
                                              {QStringLiteral("plain"), QStringLiteral(QUENLO_PLAIN_WINDOW_PATH)}};

    XSession x;
    x.setScreenSize({3200, 1800}); // the window fits whole at scale 2
    if (const QString problem = x.start(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    std::map<std::pair<int, QString>, std::vector<Sample>> samples;
    for (int run = 0; run < runs; ++run)
        for (const int scale : {1, 2})
            for (const auto& [name, program] : programs) {
                const std::optional<Sample> sample = measure(x, program, scale);
                if (!sample)
                    return 1;
                samples[{scale, name}].push_back(*sample);
                if (qEnvironmentVariableIsSet("QUENLO_BENCH_EVERY_RUN"))
                    std::printf("scale %d %s: %.1f ms %.0f KiB\n", scale, qPrintable(name),
                                sample->milliseconds, sample->kibibytes);
            }

    std::printf("medians of %d runs each: start to first painted window, peak resident memory\n",
                runs);
    for (const int scale : {1, 2}) {
        auto medianOf = [&](const QString& name, double Sample::*field) {
            std::vector<double> values;
            for (const Sample& sample : samples[{scale, name}])
                values.push_back(sample.*field);
            return median(values);
        };
        const double gameMs = medianOf(QStringLiteral("quenlo"), &Sample::milliseconds);
        const double plainMs = medianOf(QStringLiteral("plain"), &Sample::milliseconds);
        const double gameKiB = medianOf(QStringLiteral("quenlo"), &Sample::kibibytes);
        const double plainKiB = medianOf(QStringLiteral("plain"), &Sample::kibibytes);
        std::printf("scale %d: game %.0f ms, plain %.0f ms, ratio %.2f; "
                    "game %.0f KiB, plain %.0f KiB, ratio %.2f\n",
                    scale, gameMs, plainMs, gameMs / plainMs, gameKiB, plainKiB, gameKiB / plainKiB);
    }

    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (countedRuns == 0)
        return 0;
    if (valgrind.isEmpty()) {
        std::printf("instructions: not counted, valgrind is not installed\n");
        return 0;
    }
    std::map<std::pair<int, QString>, std::vector<double>> counts;
    for (int run = 0; run < countedRuns; ++run)
        for (const int scale : {1, 2})
            for (const auto& [name, program] : programs) {
                const std::optional<double> count = countInstructions(x, valgrind, program, scale);
                if (!count)
                    return 1;
                counts[{scale, name}].push_back(*count);
                if (qEnvironmentVariableIsSet("QUENLO_BENCH_EVERY_RUN"))
                    std::printf("scale %d %s: %.0f instructions\n", scale, qPrintable(name), *count);
            }
    std::printf("medians of %d runs each: instructions from exec to the first painted window\n",
                countedRuns);
    for (const int scale : {1, 2}) {
        const double game = median(counts[{scale, QStringLiteral("quenlo")}]);
        const double plain = median(counts[{scale, QStringLiteral("plain")}]);
        std::printf("scale %d: game %.1f M, plain %.1f M, ratio %.3f\n", scale, game / 1e6,
                    plain / 1e6, game / plain);
    }
    return 0;
}
