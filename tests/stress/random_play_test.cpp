// Random play: long seeded sequences of every player action on a shown
// window, each action followed by a check of the invariants and a comparison
// with the reference model. A failure is replayed and cut down to a short list
// of actions that still fails, printed with the seed.
//
// The number of actions and the seed can be raised for a soak run:
//   QUENLO_PLAY_ACTIONS=125000 QUENLO_PLAY_SEED=101 random_play_test randomPlay
#include "invariants.h"
#include "play_action.h"
#include "play_snapshot.h"
#include "reference_model.h"

#include <QPushButton>
#include <QtTest>

#include <deque>
#include <functional>
#include <random>

namespace {

// A fault planted into each fresh window, to show that random play finds it.
using Plant = std::function<void(TestWindow&)>;

// How often play stood in each phase, to show that it reached them all.
struct Coverage {
    std::array<long, 4> phases{};
    long actions = 0;

    QString describe() const
    {
        return QStringLiteral("%1 actions; after them solving %2, solved %3, failed %4, revealed %5")
            .arg(actions).arg(phases[0]).arg(phases[1]).arg(phases[2]).arg(phases[3]);
    }
};

// One window played from its start and checked after every action.
class Session {
public:
    Session(std::uint64_t seed, const Plant& plant) : window_(std::make_unique<TestWindow>(seed))
    {
        if (plant)
            plant(*window_);
        (*window_)->show();
        (*window_)->activateWindow(); // keys go to the active window
        if (!QTest::qWaitForWindowActive(window_->window.get()))
            startProblems_ << QStringLiteral("window: not active");
        const Snapshot s = Snapshot::of(*window_);
        model_.adoptPuzzle(s);
        startProblems_ += checker_.freshPuzzle(s);
        startProblems_ += model_.compare(s);
    }

    const QStringList& startProblems() const { return startProblems_; }
    const TestWindow& window() const { return *window_; }
    Phase phase() const { return checker_.phase(); }

    QStringList play(const Action& action)
    {
        Recorded& recorded = window_->recorded;
        recorded.messages.clear();
        recorded.urls.clear();
        // Space presses the button with the focus, whichever that is now.
        const Action effect = action.kind == Action::Kind::Space
            ? buttonWithFocus(**window_).value_or(action)
            : action;
        perform(**window_, action);

        const Snapshot s = Snapshot::of(*window_);
        model_.apply(effect);
        QStringList problems;
        if (effect.kind == Action::Kind::New) {
            model_.adoptPuzzle(s);
            problems = checker_.freshPuzzle(s);
        } else {
            problems = checker_.afterAction(s, effect.kind);
        }
        problems += model_.compare(s);

        const auto& expected = model_.expectedMessage();
        if (recorded.messages.size() != (expected ? 1 : 0))
            problems << QStringLiteral("messages: %1 boxes shown, expected %2")
                            .arg(recorded.messages.size()).arg(expected ? 1 : 0);
        else if (expected
                 && (recorded.messages[0].title != expected->title
                     || (expected->text.isEmpty() ? recorded.messages[0].text.isEmpty()
                                                  : recorded.messages[0].text != expected->text)))
            problems << QStringLiteral("messages: box \"%1\": \"%2\", expected \"%3\": \"%4\"")
                            .arg(recorded.messages[0].title, recorded.messages[0].text,
                                 expected->title, expected->text);
        const bool urlExpected = model_.expectsUrl();
        if (recorded.urls.size() != (urlExpected ? 1 : 0)
            || (urlExpected && recorded.urls[0].scheme() != QLatin1String("https")))
            problems << QStringLiteral("website: %1 addresses opened, expected %2 https address")
                            .arg(recorded.urls.size()).arg(urlExpected ? 1 : 0);
        return problems;
    }

private:
    std::unique_ptr<TestWindow> window_;
    ReferenceModel model_;
    InvariantChecker checker_;
    QStringList startProblems_;
};

// Chooses the next action from the window's state: mostly single actions of
// every kind, and now and then a run that fills in the puzzle, right or with
// one slip, and clicks Done, so that every phase is reached.
class Player {
public:
    explicit Player(std::uint64_t seed) : random_(seed) {}

    Action next(const TestWindow& window)
    {
        const TfQuenlo& w = *window;
        if (!plan_.empty())
            return nextOfPlan(window);
        if (doneAfterPlan_) {
            doneAfterPlan_ = false;
            return Action::simple(Action::Kind::Done);
        }

        using Kind = Action::Kind;
        if (w.btDone->isEnabled() && chance(5)) {
            planSolving(window);
            return nextOfPlan(window);
        }
        int roll = pick(1000);
        auto take = [&roll](int weight) { return (roll -= weight) < 0; };
        if (take(290))
            return Action::field(pick(kMaxRows), pick(kColumns));
        if (take(10))
            return Action::rightClick(pick(kMaxRows), pick(kColumns));
        if (take(15))
            return Action::simple(Kind::Tab);
        if (take(15))
            return Action::simple(Kind::Space);
        if (take(100))
            return Action::fieldAt(pick(kMaxRows), pick(kColumns), pick(60), 10 + pick(40));
        if (take(80))
            return Action::band(pick(kMaxRows), pick(kColumns), pick(60),
                                chance(50) ? pick(10) : 50 + pick(10));
        if (take(250)) {
            const int r = QuenloTestAccess::selRow(w);
            const int c = QuenloTestAccess::selCol(w);
            const bool right = r >= 0 && c >= 0 && chance(50);
            return Action::digit(right ? QuenloTestAccess::grid(w)[r][c] : pick(10));
        }
        if (take(50))
            return Action::simple(Kind::Clear);
        if (take(30))
            return Action::simple(Kind::ClearAll);
        if (take(25))
            return Action::simple(Kind::Done);
        if (take(40))
            return Action::simple(Kind::Show);
        if (take(25))
            return Action::simple(Kind::New);
        if (take(20))
            return Action::size(4 + pick(3));
        if (take(20))
            return Action::level(1 + pick(2));
        if (take(10))
            return Action::simple(Kind::About);
        if (take(10))
            return Action::simple(Kind::Licence);
        return Action::simple(Kind::Website);
    }

private:
    struct Step {
        int row;
        int column;
        int digit; // -1 clears the field
        bool clicked;
    };

    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }

    void planSolving(const TestWindow& window)
    {
        const Grid& grid = QuenloTestAccess::grid(*window);
        const int rows = QuenloTestAccess::rows(*window);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (fillOf(window.fill(r, c)) == Fill::Yellow)
                    continue;
                // A 0 may be left empty: it adds nothing and zeros never touch.
                const int digit = grid[r][c] == 0 && chance(30) ? -1 : grid[r][c];
                plan_.push_back({r, c, digit, false});
            }
        }
        std::shuffle(plan_.begin(), plan_.end(), random_);
        if (!plan_.empty() && chance(30)) { // one slip: a wrong digit
            Step& slip = plan_[static_cast<std::size_t>(pick(static_cast<int>(plan_.size())))];
            slip.digit = (grid[slip.row][slip.column] + 1 + pick(9)) % 10;
        }
        doneAfterPlan_ = true;
    }

    Action nextOfPlan(const TestWindow& window)
    {
        Step& step = plan_.front();
        if (!step.clicked) {
            step.clicked = true;
            // A red field is selected already; a click would deselect it.
            if (fillOf(window.fill(step.row, step.column)) != Fill::Red)
                return Action::field(step.row, step.column);
        }
        const Action write = step.digit < 0 ? Action::simple(Action::Kind::Clear)
                                            : Action::digit(step.digit);
        plan_.pop_front();
        return write;
    }

    std::mt19937_64 random_;
    std::deque<Step> plan_;
    bool doneAfterPlan_ = false;
};

struct Failure {
    std::vector<Action> actions; // from the start, up to and with the failing one
    QStringList problems;
};

std::optional<Failure> playRandomly(std::uint64_t seed, long count, const Plant& plant,
                                    Coverage& coverage)
{
    Session session(seed, plant);
    if (!session.startProblems().isEmpty())
        return Failure{{}, session.startProblems()};
    Player player(seed * 0x9E3779B97F4A7C15ULL + 1);
    std::vector<Action> played;
    for (long i = 0; i < count; ++i) {
        played.push_back(player.next(session.window()));
        const QStringList problems = session.play(played.back());
        ++coverage.actions;
        ++coverage.phases[static_cast<std::size_t>(session.phase())];
        if (!problems.isEmpty())
            return Failure{played, problems};
    }
    return std::nullopt;
}

std::optional<Failure> replay(std::uint64_t seed, const std::vector<Action>& actions,
                              const Plant& plant)
{
    Session session(seed, plant);
    if (!session.startProblems().isEmpty())
        return Failure{{}, session.startProblems()};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const QStringList problems = session.play(actions[i]);
        if (!problems.isEmpty())
            return Failure{{actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(i) + 1},
                           problems};
    }
    return std::nullopt;
}

// Delta debugging: leaves out ever smaller slices of the actions for as long
// as the rest still fails; stops when no single action can go. What is left
// fails from a fresh window, and without any one of its actions it passes.
Failure shrink(std::uint64_t seed, Failure failure, const Plant& plant, int& replays)
{
    constexpr int kMaxReplays = 4000;
    std::size_t parts = 2;
    while (failure.actions.size() >= 2 && replays < kMaxReplays) {
        const std::size_t n = failure.actions.size();
        const std::size_t slice = (n + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < n && replays < kMaxReplays; start += slice) {
            std::vector<Action> rest(failure.actions.begin(),
                                     failure.actions.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(),
                        failure.actions.begin() + static_cast<std::ptrdiff_t>(std::min(n, start + slice)),
                        failure.actions.end());
            ++replays;
            auto again = replay(seed, rest, plant);
            if (again) {
                failure = std::move(*again);
                parts = std::max<std::size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (slice == 1)
                break;
            parts = std::min(parts * 2, n);
        }
    }
    return failure;
}

QString report(std::uint64_t seed, std::size_t playedBefore, const Failure& shrunk, int replays)
{
    QString text = QStringLiteral("random play with seed %1 failed after %2 actions; "
                                  "a window made with that seed fails after these %3 (%4 replays):\n")
                       .arg(seed).arg(playedBefore).arg(shrunk.actions.size()).arg(replays);
    for (std::size_t i = 0; i < shrunk.actions.size(); ++i)
        text += QStringLiteral("  %1. %2\n").arg(i + 1).arg(shrunk.actions[i].describe());
    for (const QString& problem : shrunk.problems.mid(0, 6))
        text += QStringLiteral("  -> %1\n").arg(problem);
    return text;
}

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
                         QColor(255, 0, 0));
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
                                          if (sr >= 0 && fillOf(w.fill(r, c)) == Fill::Yellow)
                                              QuenloTestAccess::shapes(*w)[sr][sc]->setBrushColor(
                                                  QColor(255, 255, 255));
                                      });
                 }
             }
         },
         {Kind::FieldText, Kind::FieldText}},
        {"Clear all wipes a given",
         [](TestWindow& w) {
             QObject::connect(w->btClearAll, &QPushButton::clicked, w.window.get(), [&w] {
                 for (int c = 0; c < kColumns; ++c) {
                     if (fillOf(w.fill(0, c)) == Fill::Yellow) {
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
    if (auto failure = playRandomly(seed, actions, {}, coverage)) {
        int replays = 0;
        const std::size_t played = failure->actions.size();
        const Failure shrunk = shrink(seed, std::move(*failure), {}, replays);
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
    auto failure = playRandomly(seed, 5000, planted.plant, coverage);
    QVERIFY2(failure.has_value(), "random play did not notice the planted fault");

    int replays = 0;
    const std::size_t played = failure->actions.size();
    const Failure shrunk = shrink(seed, std::move(*failure), planted.plant, replays);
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
    QVERIFY(replay(seed, shrunk.actions, planted.plant).has_value());
    for (std::size_t i = 0; i < shrunk.actions.size(); ++i) {
        std::vector<Action> without = shrunk.actions;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        QVERIFY2(!replay(seed, without, planted.plant).has_value(), qPrintable(text));
    }
}

QTEST_MAIN(RandomPlayTest)
#include "random_play_test.moc"
