// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Random play: long seeded sequences of every player action on a shown
// window, each action followed by a check of the invariants and a comparison
// with the reference model. A failure is replayed and cut down to a short list
// of actions that still fails, printed with the seed.
//
// The number of actions and the seed can be raised for a soak run:
//   QUENLO_PLAY_ACTIONS=125000 QUENLO_PLAY_SEED=101 random_play_test randomPlay
#include "random_play.h"
#include "window_driver.h"

#include "window/board/field_colours.h"

#include <QPushButton>
#include <QtTest>

using namespace quenlo::window;

namespace {

constexpr int kMaxReplays = 4000;

// Faults planted into the window through its public controls, each with the
// actions that must end any sequence that shows it.
struct PlantedFault {
    const char* name;
    Plant plant;
    std::vector<Action::Kind> endsWith;
};

const std::vector<PlantedFault>& plantedFaults()
{
    using Kind = Action::Kind;
    static const std::vector<PlantedFault> faults{
        {"digit 5 leaves its field red",
         [](TestWindow& w) {
             QObject::connect(w->bt5, &QPushButton::clicked, w.window.get(), [&w] {
                 const int r = QuenloTestAccess::selRow(*w);
                 if (r >= 0)
                     QuenloTestAccess::shapes(*w)[r][QuenloTestAccess::selCol(*w)]->setBrushColor(
                         kRed);
             });
         },
         {Kind::FieldText, Kind::Digit}},
        {"a click on a given whitens the selected field",
         [](TestWindow& w) {
             for (int r = 0; r < kMaxRows; ++r) {
                 for (int c = 0; c < kColumns; ++c) {
                     QObject::connect(QuenloTestAccess::labels(*w)[r][c], &TStaticText::clicked,
                                      w.window.get(), [&w, r, c] {
                                          const int sr = QuenloTestAccess::selRow(*w);
                                          const int sc = QuenloTestAccess::selCol(*w);
                                          if (sr >= 0 && shownFill(w.fill(r, c)) == Fill::Yellow)
                                              QuenloTestAccess::shapes(*w)[sr][sc]->setBrushColor(
                                                  kWhite);
                                      });
                 }
             }
         },
         {Kind::FieldText, Kind::FieldText}},
        {"Clear all wipes a given",
         [](TestWindow& w) {
             QObject::connect(w->btClearAll, &QPushButton::clicked, w.window.get(), [&w] {
                 for (int c = 0; c < kColumns; ++c) {
                     if (shownFill(w.fill(0, c)) == Fill::Yellow) {
                         QuenloTestAccess::labels(*w)[0][c]->setText(QString());
                         return;
                     }
                 }
             });
         },
         {Kind::ClearAll}},
        {"Show writes into a hidden row",
         [](TestWindow& w) {
             QObject::connect(w->btShow, &QPushButton::clicked, w.window.get(), [&w] {
                 QuenloTestAccess::labels(*w)[kMaxRows - 1][0]->setText(QStringLiteral("7"));
             });
         },
         {Kind::Done, Kind::Show}},
        {"New leaves the last row shown",
         [](TestWindow& w) {
             QObject::connect(w->mPuzzleNew, &QAction::triggered, w.window.get(), [&w] {
                 QuenloTestAccess::shapes(*w)[kMaxRows - 1][0]->show();
             });
         },
         {Kind::New}},
    };
    return faults;
}

// The offscreen platform warns on every window shown that it cannot pass size
// hints on; random play shows many windows, so that one warning is dropped.
QtMessageHandler passOn = nullptr;

void dropSizeHintWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text != QLatin1String("This plugin does not support propagateSizeHints()"))
        passOn(type, context, text);
}

} // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { passOn = qInstallMessageHandler(dropSizeHintWarning); }
    void cleanupTestCase() { qInstallMessageHandler(passOn); }
    void randomPlay_data();
    void randomPlay();
    void plantedFaultsAreFoundAndCutShort_data();
    void plantedFaultsAreFoundAndCutShort();
};

void RandomPlayTest::randomPlay_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");
    const int actions = qEnvironmentVariableIsSet("QUENLO_PLAY_ACTIONS")
        ? qEnvironmentVariableIntValue("QUENLO_PLAY_ACTIONS")
        : 1000;
    if (qEnvironmentVariableIsSet("QUENLO_PLAY_SEED")) {
        const quint64 seed = qEnvironmentVariable("QUENLO_PLAY_SEED").toULongLong();
        QTest::addRow("seed %llu", seed) << seed << actions;
        return;
    }
    for (const quint64 seed : {1ULL, 2ULL, 3ULL, 4ULL, 5ULL})
        QTest::addRow("seed %llu", seed) << seed << actions;
}

void RandomPlayTest::randomPlay()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    Coverage coverage;
    const DriverFactory driver = WindowDriver::factory(seed);
    if (auto failure = playRandomly(driver, seed, actions, coverage)) {
        int replays = 0;
        const std::size_t played = failure->actions.size();
        const Failure shrunk = shrink(driver, std::move(*failure), kMaxReplays, replays);
        QFAIL(qPrintable(report(seed, played, shrunk, replays)));
    }
    qInfo("seed %llu: %s", static_cast<unsigned long long>(seed), qPrintable(coverage.describe()));
    // A generator that never reached a phase would leave its rules untried.
    for (const long inPhase : coverage.phases)
        QVERIFY2(inPhase > 0, qPrintable(coverage.describe()));
}

void RandomPlayTest::plantedFaultsAreFoundAndCutShort_data()
{
    QTest::addColumn<int>("fault");
    for (std::size_t i = 0; i < plantedFaults().size(); ++i)
        QTest::newRow(plantedFaults()[i].name) << static_cast<int>(i);
}

void RandomPlayTest::plantedFaultsAreFoundAndCutShort()
{
    QFETCH(int, fault);
    const PlantedFault& planted = plantedFaults()[static_cast<std::size_t>(fault)];
    constexpr std::uint64_t seed = 11;
    Coverage coverage;
    const DriverFactory driver = WindowDriver::factory(seed, planted.plant);
    auto failure = playRandomly(driver, seed, 5000, coverage);
    if (!failure)
        QFAIL("random play did not notice the planted fault");

    int replays = 0;
    const std::size_t played = failure->actions.size();
    const Failure shrunk = shrink(driver, std::move(*failure), kMaxReplays, replays);
    const QString text = report(seed, played, shrunk, replays);
    qInfo("%s", qPrintable(text));

    // Short, ending in what shows the fault...
    QVERIFY2(shrunk.actions.size() <= planted.endsWith.size() + 2, qPrintable(text));
    QVERIFY2(shrunk.actions.size() >= planted.endsWith.size(), qPrintable(text));
    for (std::size_t i = 1; i <= planted.endsWith.size(); ++i)
        QVERIFY2(shrunk.actions[shrunk.actions.size() - i].kind
                     == planted.endsWith[planted.endsWith.size() - i],
                 qPrintable(text));
    // ...failing on its own from a fresh window, and needing every one of its actions.
    QVERIFY(replay(driver, shrunk.actions).has_value());
    for (std::size_t i = 0; i < shrunk.actions.size(); ++i) {
        std::vector<Action> without = shrunk.actions;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        QVERIFY2(!replay(driver, without).has_value(), qPrintable(text));
    }
}

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
