// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The built game as a screen reader meets it: on a private X server, with the
// session D-Bus this test runs in and the AT-SPI bus started by at-spi2-core's
// launcher. atspi_probe.py reads and presses through the bus; what it reads is
// held against screenshots.
#include "rig/accessible_desktop.h"
#include "rig/atspi_probe.h"
#include "rig/real_game.h"
#include "shared/drawn_lines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

using namespace quenlo::window;

namespace {

using namespace client_area;

struct Accessible {
    QString name;
    QString role; // pyatspi's constant for it: ROLE_PUSH_BUTTON
    QStringList states;
    QStringList actions;
    QString text; // null without a text interface
    QString description;
    int index = -1; // in its parent
    QString parentRole;
    int children = 0;

    bool has(const char* state) const { return states.contains(QLatin1String(state)); }
};
using Tree = QList<Accessible>;

// A multi-line text as a reader walks it, line by line, places on the screen.
struct MultiLineText {
    QString text;
    QRect extents;
    QList<ReadLine> lines;
};

QRect rectOf(const QJsonValue& value)
{
    const QJsonArray numbers = value.toArray();
    return {numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt()};
}

// The game's accessible objects through the bus, and their press actions.
class ScreenReader {
public:
    ScreenReader(const XSession& x, qint64 pid) : display_(x.display()), pid_(pid) {}

    // Every object, or an empty tree and the problem.
    Tree tree(QString& problem) const
    {
        QByteArray output;
        problem = probe({QStringLiteral("tree")}, output);
        Tree objects;
        for (const QByteArray& line : output.split('\n')) {
            if (line.isEmpty())
                continue;
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            objects.append({object[QLatin1String("name")].toString(),
                            object[QLatin1String("role")].toString(),
                            object[QLatin1String("states")].toVariant().toStringList(),
                            object[QLatin1String("actions")].toVariant().toStringList(),
                            object[QLatin1String("text")].isNull()
                                ? QString()
                                : object[QLatin1String("text")].toString(),
                            object[QLatin1String("description")].toString(),
                            object[QLatin1String("index")].toInt(-1),
                            object[QLatin1String("parent_role")].toString(),
                            object[QLatin1String("children")].toInt()});
        }
        if (problem.isEmpty() && objects.isEmpty())
            problem = QStringLiteral("the probe found no objects");
        return objects;
    }

    // Every multi-line text with its lines, or none and the problem.
    QList<MultiLineText> lines(QString& problem) const
    {
        QByteArray output;
        problem = probe({QStringLiteral("lines")}, output);
        QList<MultiLineText> texts;
        for (const QByteArray& line : output.split('\n')) {
            if (line.isEmpty())
                continue;
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            MultiLineText text{object[QLatin1String("text")].toString(),
                               rectOf(object[QLatin1String("extents")]), {}};
            for (const auto& value : object[QLatin1String("lines")].toArray()) {
                const QJsonObject read = value.toObject();
                ReadLine readLine{read[QLatin1String("start")].toInt(),
                                  read[QLatin1String("end")].toInt(),
                                  read[QLatin1String("string")].toString(),
                                  rectOf(read[QLatin1String("range")]), {}};
                for (const auto& character : read[QLatin1String("chars")].toArray())
                    readLine.characters.append(rectOf(character));
                text.lines.append(readLine);
            }
            texts.append(text);
        }
        return texts;
    }

    // Runs the press action of the one object of that name; empty or the problem.
    QString press(const QString& name) const
    {
        QByteArray output;
        return probe({QStringLiteral("press"), name}, output);
    }

private:
    QString probe(const QStringList& command, QByteArray& output) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        QString problem;
        output = runAtspiProbe(environment, pid_, command, problem);
        return problem;
    }

    QString display_;
    qint64 pid_;
};

// A screen reader's ear on the bus: a client with event listeners, for as long
// as it lives. With one on the bus, Qt hands every key press to the registry
// before the game sees it, as it does under Orca.
class Listener {
public:
    explicit Listener(const XSession& x)
    {
        startAtspiListener(process_, x.environment());
    }
    ~Listener()
    {
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool listening()
    {
        return QTest::qWaitFor([&] {
            process_.waitForReadyRead(100);
            return process_.readAllStandardOutput().contains("listening")
                   || process_.state() == QProcess::NotRunning;
        }, kAtspiProbeMs) && process_.state() == QProcess::Running;
    }

private:
    QProcess process_;
};

bool anyBlue(const QImage& shot, const QRect& box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shot.pixel(x, y) == colour::kBlue)
                return true;
    return false;
}

// A field's name: what it shows, then where it is.
QString fieldPlace(int row, int column)
{
    return QStringLiteral(", row %1, column %2").arg(row + 1).arg(column + 1);
}
QString fieldName(const QString& content, int row, int column)
{
    return content + fieldPlace(row, column);
}

// The one object of the field, or null and the problem. The window's hidden
// filler that speaks for a field keeps the field's name, and is no field.
const Accessible* field(const Tree& tree, int row, int column, QString& problem)
{
    const QString place = fieldPlace(row, column);
    const Accessible* found = nullptr;
    int count = 0;
    for (const Accessible& object : tree) {
        if (object.name.endsWith(place) && object.role != QLatin1String("ROLE_FILLER")) {
            found = &object;
            ++count;
        }
    }
    if (count != 1)
        problem = QStringLiteral("%1 objects named \"...%2\"").arg(count).arg(place);
    return count == 1 ? found : nullptr;
}

QString content(const Tree& tree, int row, int column)
{
    QString problem;
    const Accessible* object = field(tree, row, column, problem);
    return object ? object->name.chopped(fieldPlace(row, column).size()) : problem;
}

const Accessible* named(const Tree& tree, const QString& name)
{
    for (const Accessible& object : tree)
        if (object.name == name)
            return &object;
    return nullptr;
}

// Which pixels of the box differ from its ground: the shape of the text drawn there.
QByteArray glyph(const QImage& shot, const QRect& box, QRgb ground)
{
    QByteArray bits;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            bits += shot.pixel(x, y) == ground ? '0' : '1';
    return bits;
}

// Each text seen is drawn one way only, and different texts differ.
class GlyphBook {
public:
    QString add(const QString& text, const QByteArray& shape)
    {
        const auto [known, fresh] = shapes_.try_emplace(text, shape);
        if (!fresh && known->second != shape)
            return QStringLiteral("\"%1\" is drawn in two ways").arg(text);
        std::set<QByteArray> distinct;
        for (const auto& [seen, drawn] : shapes_)
            distinct.insert(drawn);
        if (distinct.size() != shapes_.size())
            return QStringLiteral("\"%1\" looks like another text").arg(text);
        return {};
    }
    std::map<QString, QByteArray> shapes() const { return shapes_; }

private:
    std::map<QString, QByteArray> shapes_;
};

// Every field and sum of a puzzle of `rows` rows, as read from the bus, against
// the screenshot: a field's state against its fill, a given's digit and a sum's
// number against the shape drawn. Returns the problem, or an empty string.
QString checkAgainstScreen(const Tree& tree, const QImage& shot, int rows, GlyphBook& givens)
{
    static const QRegularExpression givenName(QStringLiteral("^given (\\d)$"));
    QString problem;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // A hidden row has no object at all.
            if (r >= rows) {
                if (field(tree, r, c, problem) || !problem.startsWith(QLatin1String("0 objects")))
                    return QStringLiteral("a field of hidden row %1 is in the tree").arg(r + 1);
                problem.clear();
                continue;
            }
            const Accessible* object = field(tree, r, c, problem);
            if (!object)
                return problem;
            if (!object->has("showing"))
                return QStringLiteral("%1 not showing").arg(object->name);
            const QStringList actions{QStringLiteral("Press")};
            if (object->actions != actions || object->has("focusable"))
                return QStringLiteral("%1 has actions %2, states %3")
                    .arg(object->name, object->actions.join(','), object->states.join(','));
            // A button of the grid's list, at its place row after row.
            if (object->role != QLatin1String("ROLE_PUSH_BUTTON")
                || object->parentRole != QLatin1String("ROLE_LIST")
                || object->index != r * kColumns + c)
                return QStringLiteral("%1 is a %2 at %3 in a %4")
                    .arg(object->name, object->role)
                    .arg(object->index)
                    .arg(object->parentRole);
            const QString said = content(tree, r, c);
            const QRgb fill = RealGame::fill(shot, r, c);
            const QRegularExpressionMatch given = givenName.match(said);
            // A reader's review reads its text, one word: "empty" or "given7".
            if (fill == colour::kWhite && said == QLatin1String("empty")) {
                if (object->text != said)
                    return QStringLiteral("%1 reads \"%2\" in review").arg(object->name, object->text);
                continue;
            }
            if (fill != colour::kYellow || !given.hasMatch())
                return QStringLiteral("%1 on a fill of #%2").arg(object->name).arg(fill, 0, 16);
            if (object->text != QLatin1String("given") + given.captured(1))
                return QStringLiteral("%1 reads \"%2\" in review").arg(object->name, object->text);
            problem = givens.add(given.captured(1), glyph(shot, fieldText(r, c), fill));
            if (!problem.isEmpty())
                return object->name + QStringLiteral(": ") + problem;
        }
    }
    static const QRegularExpression anyField(QStringLiteral(", row \\d+, column \\d+$"));
    int fields = 0;
    for (const Accessible& object : tree)
        fields += anyField.match(object.name).hasMatch() && object.role != QLatin1String("ROLE_FILLER");
    if (fields != rows * kColumns)
        return QStringLiteral("%1 field objects").arg(fields);
    // One list, and it holds the fields alone.
    const auto lists = std::ranges::count_if(tree, [](const Accessible& object) {
        return object.role == QLatin1String("ROLE_LIST");
    });
    const auto items = std::ranges::count_if(tree, [](const Accessible& object) {
        return object.parentRole == QLatin1String("ROLE_LIST");
    });
    const auto list = std::ranges::find_if(tree, [](const Accessible& object) {
        return object.role == QLatin1String("ROLE_LIST");
    });
    const int kFields = rows * kColumns;
    if (lists != 1 || items != kFields || list->children != kFields || !list->has("showing"))
        return QStringLiteral("%1 lists holding %2 objects").arg(lists).arg(items);

    GlyphBook sums;
    const QRgb background = shot.pixel(kBackgroundProbe);
    for (int c = 0; c < kColumns; ++c) {
        const QRegularExpression sumName(QStringLiteral("^Column %1 sum: (\\d+)$").arg(c + 1));
        int count = 0;
        for (const Accessible& object : tree) {
            const QRegularExpressionMatch match = sumName.match(object.name);
            if (!match.hasMatch())
                continue;
            ++count;
            if (!object.has("showing"))
                return object.name + QStringLiteral(" not showing");
            problem = sums.add(match.captured(1), glyph(shot, sumText(c, rows), background));
            if (!problem.isEmpty())
                return object.name + QStringLiteral(": ") + problem;
        }
        if (count != 1)
            return QStringLiteral("%1 sums of column %2").arg(count).arg(c + 1);
    }
    if (!anyBlue(shot, sumBand(rows)))
        return QStringLiteral("no sums drawn under row %1").arg(rows);
    return {};
}

} // namespace

class AccessibilityRigTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void namesOfANewPuzzleMatchTheScreen_data();
    void namesOfANewPuzzleMatchTheScreen();
    void pressSelectsAndDigitButtonsWrite();
    void otherControlsAndTheMessageBox();
    void memoLinesStandWhereTheyAreDrawn();

private:
    // A game on the bus, with a reader for it.
    void startGame(RealGame& game);

    AccessibleDesktop desktop_;
    XSession& x_ = desktop_.x();
};

void AccessibilityRigTest::initTestCase()
{
    const QString problem = desktop_.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void AccessibilityRigTest::cleanupTestCase()
{
    desktop_.stop();
}

void AccessibilityRigTest::startGame(RealGame& game)
{
    game.setEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // Under the sanitizers: whole allocation stacks, which the one leak
    // suppression for Qt's accessibility bridge needs (tests/lsan.supp).
    if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        game.setEnvironment(QStringLiteral("ASAN_OPTIONS"),
                            qEnvironmentVariable("ASAN_OPTIONS")
                                + QStringLiteral(":fast_unwind_on_malloc=0"));
    const QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void AccessibilityRigTest::namesOfANewPuzzleMatchTheScreen_data()
{
    QTest::addColumn<QString>("size"); // the size item pressed before New, if any
    QTest::addColumn<int>("rows");
    QTest::newRow("at start") << QString() << 5;
    QTest::newRow("4 rows") << "4 x 10" << 4;
    QTest::newRow("6 rows") << "6 x 10" << 6;
}

void AccessibilityRigTest::namesOfANewPuzzleMatchTheScreen()
{
    QFETCH(QString, size);
    QFETCH(int, rows);
    RealGame game(x_, QStringLiteral(QUENLO_GAME_PATH));
    startGame(game);
    const ScreenReader reader(x_, game.pid());
    QString problem;

    // A screen reader chooses the size and New by their press actions, too.
    if (!size.isEmpty()) {
        problem = reader.press(size);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = reader.press(QStringLiteral("New"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const Tree menu = reader.tree(problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        for (const char* item : {"4 x 10", "5 x 10", "6 x 10"}) {
            const Accessible* object = named(menu, QLatin1String(item));
            QVERIFY2(object, item);
            QCOMPARE(object->has("checked"), size == QLatin1String(item));
        }
    }

    const QImage shot = game.shotWhen([&](const QImage& image) {
        return anyBlue(image, sumBand(rows));
    });
    const Tree tree = reader.tree(problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    GlyphBook givens;
    problem = checkAgainstScreen(tree, shot, rows, givens);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// A field's press action selects it as a click does, the digit buttons' write into
// it, and the names follow. Writing every digit in turn gives the shapes that the
// given fields' names are held against.
void AccessibilityRigTest::pressSelectsAndDigitButtonsWrite()
{
    RealGame game(x_, QStringLiteral(QUENLO_GAME_PATH));
    startGame(game);
    const ScreenReader reader(x_, game.pid());
    QString problem;

    const QImage start = game.shot();
    const Tree atStart = reader.tree(problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    GlyphBook givens;
    problem = checkAgainstScreen(atStart, start, 5, givens);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QPoint free{-1, -1}, given{-1, -1};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRgb fill = RealGame::fill(start, r, c);
            if (fill == colour::kWhite && free.x() < 0)
                free = {c, r};
            if (fill == colour::kYellow && given.x() < 0)
                given = {c, r};
        }
    }
    QVERIFY(free.x() >= 0 && given.x() >= 0);
    const int r = free.y(), c = free.x();
    auto said = [&] {
        const Tree tree = reader.tree(problem);
        return problem.isEmpty() ? content(tree, r, c) : problem;
    };

    problem = reader.press(fieldName(QStringLiteral("empty"), r, c));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(RealGame::fill(game.shot(), r, c), colour::kRed);
    QCOMPARE(said(), QStringLiteral("empty, selected"));

    GlyphBook written;
    QImage previous = game.shot();
    for (const int digit : {0, 1, 2, 3, 4, 5, 6, 8, 9, 7}) {
        // A button's press action clicks it a moment later, as Qt animates the click.
        problem = reader.press(QString::number(digit));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QImage shot = game.shotWhen([&](const QImage& image) {
            return glyph(image, fieldText(r, c), colour::kLime) != glyph(previous, fieldText(r, c), colour::kLime);
        });
        previous = shot;
        QCOMPARE(RealGame::fill(shot, r, c), colour::kLime);
        QCOMPARE(said(), QString::number(digit));
        problem = written.add(QString::number(digit), glyph(shot, fieldText(r, c), colour::kLime));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The empty field shows its outline alone, unlike every digit.
    problem = written.add(QStringLiteral("empty"), glyph(start, fieldText(r, c), colour::kWhite));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (const auto& [digit, shape] : givens.shapes())
        QVERIFY2(written.shapes().at(digit) == shape,
                 qPrintable(QStringLiteral("a given %1 is not drawn as a written %1").arg(digit)));

    // A given field refuses its press action: nothing on screen or in the names changes.
    const QRect grid = square(0, 0).united(square(kRows - 1, kColumns - 1));
    const QImage before = game.shot().copy(grid);
    const QString givenName = content(atStart, given.y(), given.x());
    problem = reader.press(fieldName(givenName, given.y(), given.x()));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(game.shot().copy(grid), before);
    const Tree after = reader.tree(problem);
    QCOMPARE(content(after, given.y(), given.x()), givenName);
    QCOMPARE(content(after, r, c), QStringLiteral("7"));

    // Pressed again, the written field is selected with its digit.
    problem = reader.press(fieldName(QStringLiteral("7"), r, c));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(RealGame::fill(game.shot(), r, c), colour::kRed);
    QCOMPARE(said(), QStringLiteral("7, selected"));
}

// Memos, buttons, menu items with their check marks and the message box are read
// as Qt's own widgets give them.
void AccessibilityRigTest::otherControlsAndTheMessageBox()
{
    Listener listener(x_);
    QVERIFY(listener.listening());
    RealGame game(x_, QStringLiteral(QUENLO_GAME_PATH));
    startGame(game);
    const ScreenReader reader(x_, game.pid());
    QString problem;
    const Tree tree = reader.tree(problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QStringList memos;
    for (const Accessible& object : tree)
        if (object.role == QLatin1String("ROLE_TEXT") && !object.text.isNull())
            memos << object.text.section('\n', 0, 0);
    QCOMPARE(memos, (QStringList{"Quenlo rules:", "Quenlo application help:"}));
    for (const char* caption : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear",
                                "Clear all", "Done", "Show"}) {
        const Accessible* button = named(tree, QLatin1String(caption));
        QVERIFY2(button && button->role == QLatin1String("ROLE_PUSH_BUTTON"), caption);
    }
    QVERIFY(named(tree, QStringLiteral("Logic game: Quenlo.")));
    for (const auto& [item, checked] : {std::pair{"4 x 10", false}, std::pair{"5 x 10", true},
                                        std::pair{"6 x 10", false}, std::pair{"Level 1", true},
                                        std::pair{"Level 2", false}, std::pair{"New", false}}) {
        const Accessible* object = named(tree, QLatin1String(item));
        QVERIFY2(object && object->role == QLatin1String("ROLE_MENU_ITEM"), item);
        QCOMPARE(object->has("checked"), checked);
    }

    // Done on the empty grid: the box and its text.
    QVERIFY(game.clickButton(kDone));
    QVERIFY(game.boxOnceOpen().has_value());
    const QString verdict =
        QStringLiteral("Sorry. Your numbers are no valid solution of this Quenlo puzzle !");
    Tree withBox;
    QVERIFY(QTest::qWaitFor([&] {
        withBox = reader.tree(problem);
        return !problem.isEmpty() || named(withBox, verdict);
    }, 20000));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // From Qt 6.8, whose box text is a focusable label that some readers leave
    // out when they announce the box, the verdict is the box's description too.
    const bool describedByVerdict = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
    QVERIFY(std::ranges::any_of(withBox, [&](const Accessible& object) {
        return object.role == QLatin1String("ROLE_ALERT") && object.name == QLatin1String("Quenlo")
               && object.description == (describedByVerdict ? verdict : QString());
    }));
    QVERIFY(game.closeBox());

    // Boxes from the menu, closed by the keyboard as well: each Return that
    // closes a box leaves its release to a window that is gone, while Qt holds
    // the key for the reader. The game still ends cleanly afterwards.
    for (int box = 0; box < 5; ++box) {
        QVERIFY(game.menu({QStringLiteral("Help"), QStringLiteral("Source and copyright")}));
        QVERIFY(game.boxOnceOpen().has_value());
        QVERIFY(game.closeBox());
    }
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

// A reader's review of the window walks the memos line by line, placing each
// line by its extents among the other controls: each line must be reported
// where it is drawn, below the one before it, so that the help reads in its
// own order from top to bottom beside the grid.
void AccessibilityRigTest::memoLinesStandWhereTheyAreDrawn()
{
    RealGame game(x_, QStringLiteral(QUENLO_GAME_PATH));
    startGame(game);
    const ScreenReader reader(x_, game.pid());
    QString problem;
    const QList<MultiLineText> texts = reader.lines(problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QImage shot = game.shot();
    const QPoint origin = game.clientOrigin();

    QCOMPARE(texts.size(), 2);
    for (const auto& [memo, first] : {std::pair{kRules, "Quenlo rules:"},
                                      std::pair{kHelp, "Quenlo application help:"}}) {
        const QLatin1String heading(first);
        const auto text = std::ranges::find_if(texts, [heading](const MultiLineText& candidate) {
            return candidate.text.startsWith(heading);
        });
        QVERIFY2(text != texts.end(), first);
        QCOMPARE(text->extents.translated(-origin), memo);
        QList<ReadLine> lines = text->lines;
        for (ReadLine& line : lines) {
            line.box.translate(-origin);
            for (QRect& character : line.characters)
                character.translate(-origin);
        }
        // Inside the frame the memo's ground is cream; only the text draws on it.
        const QRect inside = memo.adjusted(3, 3, -3, -3);
        problem = linesAgainstInk(lines, shot, inside, shot.pixel(inside.topLeft()));
        QVERIFY2(problem.isEmpty(), qPrintable(QLatin1String(first) + QLatin1String(": ") + problem));
        QCOMPARE(wordsOf(lines), text->text.split(QRegularExpression(QStringLiteral("\\s+")),
                                                  Qt::SkipEmptyParts));
    }
}

QTEST_GUILESS_MAIN(AccessibilityRigTest)
#include "accessibility_rig_test.moc"
