// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The built game started as a desktop in another language starts it: the
// language comes from the locale variables alone (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them), whether or not the system has that
// locale, and Latin, Cyrillic and CJK scripts alike. What the game then shows is read as a screen reader reads it, from
// the AT-SPI bus (atspi_probe.py): the captions, the memos, the menu, the
// names of the fields and the sums, and the verdict of Done.
#include "rig/accessible_desktop.h"
#include "rig/atspi_probe.h"
#include "rig/real_game.h"

#include "window/texts/texts.h"
#include "window/texts/translations.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace quenlo::window;

namespace {

struct Accessible {
    QString name;
    QString role; // pyatspi's constant for it: ROLE_PUSH_BUTTON
    QString text; // null without a text interface
};
using Tree = QList<Accessible>;

// Every accessible object of the game, or an empty tree and the problem.
Tree readTree(const XSession& x, qint64 pid, QString& problem)
{
    const QByteArray output = runAtspiProbe(x.environment(), pid, {QStringLiteral("tree")}, problem);
    if (!problem.isEmpty())
        return {};
    Tree tree;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        const QJsonValue text = object[QLatin1String("text")];
        tree.append({object[QLatin1String("name")].toString(),
                     object[QLatin1String("role")].toString(),
                     text.isNull() ? QString() : text.toString()});
    }
    problem = tree.isEmpty() ? QStringLiteral("the probe found no objects") : QString();
    return tree;
}

// An object of that name, and of that role where one is given.
bool has(const Tree& tree, const QString& name, const char* role = nullptr)
{
    return std::ranges::any_of(tree, [&](const Accessible& object) {
        return object.name == name && (!role || object.role == QLatin1String(role));
    });
}

// Qt's plain text hands a no-break space (French sets one before a colon) to a
// reader as a space.
QString asRead(QString text)
{
    return text.replace(QChar::Nbsp, QLatin1Char(' '));
}

} // namespace

class LanguageRigTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void gameSpeaksTheDesktopsLanguage_data();
    void gameSpeaksTheDesktopsLanguage();

private:
    AccessibleDesktop desktop_;
    XSession& x_ = desktop_.x();
};

void LanguageRigTest::initTestCase()
{
    const QString problem = desktop_.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void LanguageRigTest::cleanupTestCase()
{
    desktop_.stop();
}

void LanguageRigTest::cleanup()
{
    texts::installTranslations({});
}

void LanguageRigTest::gameSpeaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value, the others unset
    QTest::addColumn<QString>("language");
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANG C") << QStringList{"LANG=C"} << "en";
    QTest::newRow("LC_ALL POSIX over a German LANG")
        << QStringList{"LC_ALL=POSIX", "LANG=de_DE.UTF-8"} << "en";
    QTest::newRow("LC_MESSAGES French over a German LANG")
        << QStringList{"LC_MESSAGES=fr_FR.UTF-8", "LANG=de_DE.UTF-8"} << "fr";
    QTest::newRow("LANGUAGE Spanish, then German")
        << QStringList{"LANGUAGE=es:de", "LANG=de_DE.UTF-8"} << "es";
    QTest::newRow("LANG untranslated") << QStringList{"LANG=sv_SE.UTF-8"} << "en";
    // LANGUAGE is read even where LC_ALL says C, as Qt reads the variables.
    QTest::newRow("LANGUAGE German over LC_ALL C")
        << QStringList{"LANGUAGE=de", "LC_ALL=C"} << "de";
    // One language of each further script, and the regions that read them.
    QTest::newRow("LANG Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("LANG Russian") << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
    QTest::newRow("LANG simplified Chinese") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN";
    QTest::newRow("LANGUAGE Japanese") << QStringList{"LANGUAGE=ja", "LANG=ja_JP.UTF-8"} << "ja";
    QTest::newRow("LANG traditional Chinese") << QStringList{"LANG=zh_TW.UTF-8"} << "en";
}

void LanguageRigTest::gameSpeaksTheDesktopsLanguage()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, language);
    // What the game must show: the texts in that language, as this process
    // has them from the same catalogues; English exactly as the game's own.
    QCOMPARE(texts::installTranslations({language}), language);
    if (language == QLatin1String("en")) {
        QCOMPARE(texts::doneButton(), QStringLiteral("Done"));
        QCOMPARE(texts::clearAllButton(), QStringLiteral("Clear all"));
        QCOMPARE(texts::failedVerdict(),
                 QStringLiteral("Sorry. Your numbers are no valid solution of this Quenlo puzzle !"));
    } else if (language == QLatin1String("de")) {
        QCOMPARE(texts::doneButton(), QStringLiteral("Fertig"));
        QCOMPARE(texts::failedVerdict(),
                 QStringLiteral("Leider sind Ihre Ziffern keine gültige Lösung dieses Quenlo-Rätsels."));
    } else {
        QVERIFY(texts::doneButton() != QLatin1String("Done"));
    }

    RealGame game(x_, QStringLiteral(QUENLO_GAME_PATH));
    game.setEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    if (qEnvironmentVariableIsSet("ASAN_OPTIONS"))
        game.setEnvironment(QStringLiteral("ASAN_OPTIONS"),
                            qEnvironmentVariable("ASAN_OPTIONS")
                                + QStringLiteral(":fast_unwind_on_malloc=0"));
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        game.setEnvironment(QString::fromLatin1(name), {});
    for (const QString& variable : variables)
        game.setEnvironment(variable.section(QLatin1Char('='), 0, 0),
                            variable.section(QLatin1Char('='), 1));
    QString problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const Tree tree = readTree(x_, game.pid(), problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(has(tree, texts::titleCaption()), qPrintable(texts::titleCaption()));
    for (const QString& caption : {texts::clearButton(), texts::clearAllButton(),
                                   texts::doneButton(), texts::showButton()})
        QVERIFY2(has(tree, caption, "ROLE_PUSH_BUTTON"), qPrintable(caption));
    QStringList memos;
    for (const Accessible& object : tree)
        if (object.role == QLatin1String("ROLE_TEXT") && !object.text.isNull())
            memos << object.text;
    QCOMPARE(memos, (QStringList{asRead(texts::rules()), asRead(texts::help())}));
    for (const QString& item : {texts::newItem(), texts::exitItem(), texts::sizeItem(4),
                                texts::levelItem(2), texts::copyrightItem(), texts::websiteItem(),
                                texts::aboutItem()})
        QVERIFY2(has(tree, item, "ROLE_MENU_ITEM"), qPrintable(item));
    for (const QString& menu : {texts::puzzleMenu(), texts::optionsMenu(), texts::sizeMenu(),
                                texts::levelMenu(), texts::helpMenu()})
        QVERIFY2(has(tree, menu, "ROLE_MENU_ITEM"), qPrintable(menu)); // a submenu's title too
    // Each field of the first row by what it shows and where it is, each sum by its column.
    for (int column = 0; column < client_area::kColumns; ++column) {
        const bool named = std::ranges::any_of(tree, [&](const Accessible& object) {
            for (int digit = 0; digit <= 9; ++digit)
                if (object.name == texts::fieldName(texts::givenContent(QString::number(digit)), 1,
                                                    column + 1))
                    return true;
            return object.name == texts::fieldName(texts::emptyContent(), 1, column + 1);
        });
        QVERIFY2(named, qPrintable(texts::fieldName(QStringLiteral("..."), 1, column + 1)));
        // The sum's words may stand before or after its number, as the language orders them.
        const bool summed = std::ranges::any_of(tree, [&](const Accessible& object) {
            for (int total = 0; total <= 9 * layout::kGridRows; ++total)
                if (object.name == texts::sumName(column + 1, QString::number(total)))
                    return true;
            return false;
        });
        QVERIFY2(summed, qPrintable(texts::sumName(column + 1, QStringLiteral("..."))));
    }
    // For the record: the worded buttons, the first field and the first sum as a
    // reader of the language receives them.
    QStringList firstField{texts::fieldName(texts::emptyContent(), 1, 1)};
    for (int digit = 0; digit <= 9; ++digit)
        firstField << texts::fieldName(texts::givenContent(QString::number(digit)), 1, 1);
    const QString firstSum = texts::sumName(1, QStringLiteral("#")).section('#', 0, 0);
    for (const Accessible& object : tree)
        if ((object.role == QLatin1String("ROLE_PUSH_BUTTON") && object.name.size() > 1)
            || firstField.contains(object.name)
            || object.name.startsWith(firstSum))
            qInfo("%s %s: %s", qPrintable(language), qPrintable(object.role),
                  qPrintable(object.name));

    // Done on the grid as it starts, with fields still empty: the failed verdict.
    QVERIFY(game.clickButton(layout::kDone));
    const std::optional<RealGame::Box> box = game.boxOnceOpen();
    QVERIFY(box.has_value());
    QCOMPARE(box.value_or(RealGame::Box{}).title, texts::gameTitle());
    Tree withBox;
    QVERIFY(QTest::qWaitFor([&] {
        withBox = readTree(x_, game.pid(), problem);
        return !problem.isEmpty() || has(withBox, texts::failedVerdict());
    }, 20000));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(game.closeBox());
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);
}

QTEST_MAIN(LanguageRigTest)
#include "language_rig_test.moc"
