// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// quenlo_startup_bench [RUNS [COUNTED_RUNS [LANGUAGES]]]: how long the game
// takes from its start to its first painted window, and how much memory it
// holds then (VmHWM), at scale 1 and at scale 2, each against a plain Qt
// Widgets window of the same size and widgets showing the same texts. Both run
// on a private Xvfb with openbox; the runs alternate between the two programs
// and the two scales, so a busy machine slows all of them alike. Then, where
// valgrind is installed, the instructions each executes from exec to its first
// painted window, counted by callgrind (COUNTED_RUNS each, 3 unless given, 0
// for none): a count does not depend on the machine's load. LANGUAGES, by
// code and comma-separated ("de,zh_CN", "all" for every one; English unless
// given), starts both programs in each language's locale, the plain window
// with the game's texts in it. RUNS may be 0 to count instructions only.
// QUENLO_BENCH_EVERY_RUN=1 prints each run as well.
#include "plain_window_texts.h"
#include "rig/real_game.h"
#include "window/texts/texts.h"
#include "window/texts/translations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

using namespace quenlo;

namespace {

const QString kEnglish = QStringLiteral("en");

// How each program is started in a language: its locale, and for the plain
// window the file of the game's texts in it.
struct Language {
    QString code;
    QString textsFile;
};

// The game's texts in the language, in the plain window's order.
QStringList gameTexts(const QString& code)
{
    window::texts::installTranslations({code});
    namespace t = window::texts;
    QStringList texts(bench::kPlainTextCount);
    texts[bench::kWindowTitle] = t::gameTitle();
    texts[bench::kTitle] = t::titleCaption();
    texts[bench::kRules] = t::rules();
    texts[bench::kHelp] = t::help();
    texts[bench::kClear] = t::clearButton();
    texts[bench::kClearAll] = t::clearAllButton();
    texts[bench::kDone] = t::doneButton();
    texts[bench::kShow] = t::showButton();
    texts[bench::kPuzzleMenu] = t::puzzleMenu();
    texts[bench::kNewItem] = t::newItem();
    texts[bench::kExitItem] = t::exitItem();
    texts[bench::kOptionsMenu] = t::optionsMenu();
    texts[bench::kSizeMenu] = t::sizeMenu();
    texts[bench::kSize4] = t::sizeItem(4);
    texts[bench::kSize5] = t::sizeItem(5);
    texts[bench::kSize6] = t::sizeItem(6);
    texts[bench::kLevelMenu] = t::levelMenu();
    texts[bench::kLevel1] = t::levelItem(1);
    texts[bench::kLevel2] = t::levelItem(2);
    texts[bench::kHelpMenu] = t::helpMenu();
    texts[bench::kCopyrightItem] = t::copyrightItem();
    texts[bench::kWebsiteItem] = t::websiteItem();
    texts[bench::kAboutItem] = t::aboutItem();
    window::texts::installTranslations({});
    return texts;
}

// Writes the language's texts into the folder; nothing where it cannot.
std::optional<Language> prepare(const QString& code, const QTemporaryDir& folder)
{
    if (code != kEnglish && !window::texts::translatedLanguages().contains(code)) {
        std::fprintf(stderr, "the game has no language %s\n", qPrintable(code));
        return std::nullopt;
    }
    QFile file(folder.filePath(QStringLiteral("texts-%1").arg(code)));
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    for (const QString& text : gameTexts(code))
        file.write(text.toUtf8() + bench::kPlainTextEnd);
    return Language{code, file.fileName()};
}

// The locale a desktop of the language sets; the rig's own C.UTF-8 for English.
void setLocale(RealGame& game, const Language& language)
{
    if (language.code != kEnglish)
        game.setEnvironment(QStringLiteral("LANG"),
                            QLocale(language.code).name() + QStringLiteral(".UTF-8"));
}

// What a program is given besides its locale: the plain window its texts.
QStringList argumentsOf(const QString& name, const Language& language)
{
    return name == QLatin1String("plain") ? QStringList{language.textsFile} : QStringList{};
}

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
std::optional<Sample> measure(XSession& x, const QString& program, const QStringList& arguments,
                              const Language& language, int scale)
{
    RealGame game(x, program);
    game.setScale(scale);
    game.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    setLocale(game, language);
    QElapsedTimer timer;
    timer.start();
    const QString problem = game.start(arguments);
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
                                        const QString& program, const QStringList& arguments,
                                        const Language& language, int scale)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("callgrind.out"));
    RealGame game(x, valgrind);
    game.setScale(scale);
    game.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    setLocale(game, language);
    QStringList command{QStringLiteral("--tool=callgrind"),
                        QStringLiteral("--callgrind-out-file=") + out, program};
    command << arguments;
    const QString problem = game.start(command);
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
    const int runs = argc > 1 ? std::max(0, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const int countedRuns = argc > 2 ? std::max(0, QString::fromLocal8Bit(argv[2]).toInt()) : 3;
    QStringList codes = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','))
                                 : QStringList{kEnglish};
    if (codes == QStringList{QStringLiteral("all")})
        codes = QStringList{kEnglish} + window::texts::translatedLanguages();
    const QTemporaryDir folder;
    std::vector<Language> languages;
    for (const QString& code : codes) {
        const std::optional<Language> language = prepare(code, folder);
        if (!language)
            return 1;
        languages.push_back(*language);
    }
    const std::map<QString, QString> programs{{QStringLiteral("quenlo"), QStringLiteral(QUENLO_GAME_PATH)},
                                              {QStringLiteral("plain"), QStringLiteral(QUENLO_PLAIN_WINDOW_PATH)}};

    XSession x;
    x.setScreenSize({3200, 1800}); // the window fits whole at scale 2
    if (const QString problem = x.start(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    using Key = std::tuple<QString, int, QString>; // language, scale, program
    std::map<Key, std::vector<Sample>> samples;
    for (int run = 0; run < runs; ++run)
        for (const Language& language : languages)
            for (const int scale : {1, 2})
                for (const auto& [name, program] : programs) {
                    const std::optional<Sample> sample =
                        measure(x, program, argumentsOf(name, language), language, scale);
                    if (!sample)
                        return 1;
                    samples[{language.code, scale, name}].push_back(*sample);
                    if (qEnvironmentVariableIsSet("QUENLO_BENCH_EVERY_RUN"))
                        std::printf("%s scale %d %s: %.1f ms %.0f KiB\n", qPrintable(language.code),
                                    scale, qPrintable(name), sample->milliseconds,
                                    sample->kibibytes);
                }

    if (runs > 0) {
        std::printf("medians of %d runs each: start to first painted window, peak resident "
                    "memory\n",
                    runs);
        for (const Language& language : languages)
            for (const int scale : {1, 2}) {
                auto medianOf = [&](const QString& name, double Sample::*field) {
                    std::vector<double> values;
                    for (const Sample& sample : samples[{language.code, scale, name}])
                        values.push_back(sample.*field);
                    return median(values);
                };
                const double gameMs = medianOf(QStringLiteral("quenlo"), &Sample::milliseconds);
                const double plainMs = medianOf(QStringLiteral("plain"), &Sample::milliseconds);
                const double gameKiB = medianOf(QStringLiteral("quenlo"), &Sample::kibibytes);
                const double plainKiB = medianOf(QStringLiteral("plain"), &Sample::kibibytes);
                std::printf("%s scale %d: game %.0f ms, plain %.0f ms, ratio %.2f; "
                            "game %.0f KiB, plain %.0f KiB, ratio %.2f\n",
                            qPrintable(language.code), scale, gameMs, plainMs, gameMs / plainMs,
                            gameKiB, plainKiB, gameKiB / plainKiB);
            }
    }

    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (countedRuns == 0)
        return 0;
    if (valgrind.isEmpty()) {
        std::printf("instructions: not counted, valgrind is not installed\n");
        return 0;
    }
    std::map<Key, std::vector<double>> counts;
    for (int run = 0; run < countedRuns; ++run)
        for (const Language& language : languages)
            for (const int scale : {1, 2})
                for (const auto& [name, program] : programs) {
                    const std::optional<double> count = countInstructions(
                        x, valgrind, program, argumentsOf(name, language), language, scale);
                    if (!count)
                        return 1;
                    counts[{language.code, scale, name}].push_back(*count);
                    if (qEnvironmentVariableIsSet("QUENLO_BENCH_EVERY_RUN"))
                        std::printf("%s scale %d %s: %.0f instructions\n",
                                    qPrintable(language.code), scale, qPrintable(name), *count);
                }
    std::printf("medians of %d runs each: instructions from exec to the first painted window\n",
                countedRuns);
    for (const Language& language : languages)
        for (const int scale : {1, 2}) {
            const double game = median(counts[{language.code, scale, QStringLiteral("quenlo")}]);
            const double plain = median(counts[{language.code, scale, QStringLiteral("plain")}]);
            std::printf("%s scale %d: game %.1f M, plain %.1f M, ratio %.3f\n",
                        qPrintable(language.code), scale, game / 1e6, plain / 1e6, game / plain);
        }
    return 0;
}
