// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The game in every language it speaks, English included, as the window is
// built in it at whatever scale the environment asks for (CTest runs it at 1
// and 2): the layout is fixed in pixels, so every text must fit the place it
// has. A button's caption fits inside the style's frame and margins, the title
// and the digits fit their boxes, the menu bar's titles fit the window, and each
// memo holds its whole text: no line below its bottom or beyond its right edge,
// no word broken. Beside it, how the language is chosen from the desktop's
// order of preference, and that Qt's own texts come in the same language.
#include "shared/quenlo_test_access.h"
#include "window/mainwindow/layout_geometry.h"
#include "window/texts/texts.h"
#include "window/texts/translations.h"
#include "window/widgets/tmemo.h"

#include <QFontMetricsF>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtTest>

#include <optional>
#include <set>

using namespace quenlo::window;

namespace {

// The space a caption needs: its text at the control's font, as Qt lays it
// out on the control's screen.
QSizeF captionSize(const QWidget& control, const QString& caption)
{
    return QFontMetricsF(control.font(), &control).size(Qt::TextShowMnemonic, caption);
}

QString misfit(const QString& what, const QString& text, const QSizeF& needed, const QSizeF& room)
{
    return QStringLiteral("%1 \"%2\" needs %3 x %4 px where it has %5 x %6")
        .arg(what, text)
        .arg(needed.width(), 0, 'f', 1)
        .arg(needed.height(), 0, 'f', 1)
        .arg(room.width(), 0, 'f', 1)
        .arg(room.height(), 0, 'f', 1);
}

bool fits(const QSizeF& needed, const QSizeF& room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// A button draws its caption centred in its contents, the part inside its frame
// (and the default button's ring), and keeps the style's margin free around it.
QString buttonProblem(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    const QStyle* style = button.style();
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    const QSizeF room(contents.width() - margin, contents.height());
    const QSizeF needed = captionSize(button, button.text());
    return fits(needed, room) ? QString()
                              : misfit(QStringLiteral("button %1").arg(button.objectName()),
                                       button.text(), needed, room);
}

QString textProblem(const TStaticText& text, const QString& caption)
{
    const QSizeF needed = captionSize(text, caption);
    return fits(needed, text.size()) ? QString()
                                     : misfit(text.objectName(), caption, needed, text.size());
}

// Every drawn line of a memo, by where it starts.
std::set<int> lineStarts(const TMemo& memo)
{
    std::set<int> starts;
    for (int offset = 0; offset < memo.textLength(); ++offset)
        if (const auto line = memo.lineAt(offset))
            starts.insert(line->start);
    return starts;
}

QStringList memoProblems(TMemo& memo)
{
    QStringList problems;
    const QString text = memo.toPlainText();
    const QRect viewport = memo.viewport()->rect();
    if (memo.verticalScrollBar()->maximum() > 0)
        problems << QStringLiteral("%1 would scroll by %2 lines")
                        .arg(memo.objectName())
                        .arg(memo.verticalScrollBar()->maximum());
    for (const int start : lineStarts(memo)) {
        const std::optional<TMemo::Line> found = memo.lineAt(start);
        if (!found) {
            problems << QStringLiteral("%1: no line at %2").arg(memo.objectName()).arg(start);
            continue;
        }
        const TMemo::Line& line = *found;
        const QString shown = text.mid(line.start, line.end - line.start);
        if (!viewport.contains(line.box))
            problems << QStringLiteral("%1: \"%2\" is drawn at %3,%4 %5 x %6, outside the memo's "
                                       "%7 x %8")
                            .arg(memo.objectName(), shown)
                            .arg(line.box.x()).arg(line.box.y())
                            .arg(line.box.width()).arg(line.box.height())
                            .arg(viewport.width()).arg(viewport.height());
        // A line ends at its paragraph's end or wraps at a space, never inside a word.
        if (line.end < text.size() && text.at(line.end) != QLatin1Char('\n')
            && text.at(line.end) != QLatin1Char(' '))
            problems << QStringLiteral("%1: \"%2\" breaks a word").arg(memo.objectName(), shown);
    }
    return problems;
}

// English first, then every language the build embeds.
QStringList everyLanguage()
{
    return QStringList{QStringLiteral("en")} + texts::translatedLanguages();
}

} // namespace

class LanguageFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void theThreeLanguagesAreBuiltIn();
    void everyTextFits_data();
    void everyTextFits();
    void argumentsStandInEveryLanguage_data();
    void argumentsStandInEveryLanguage();
    void languageFromThePreferences_data();
    void languageFromThePreferences();
    void regionalCatalogues_data();
    void regionalCatalogues();
    void qtsOwnTextsInTheSameLanguage_data();
    void qtsOwnTextsInTheSameLanguage();
};

void LanguageFitTest::cleanup()
{
    texts::installTranslations({});
}

// The build embeds them; the tests below take every language it embeds.
void LanguageFitTest::theThreeLanguagesAreBuiltIn()
{
    const QStringList built = texts::translatedLanguages();
    for (const char* language : {"de", "es", "fr"})
        QVERIFY2(built.contains(QLatin1String(language)), language);
}

void LanguageFitTest::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : everyLanguage())
        QTest::newRow(qPrintable(language)) << language;
}

void LanguageFitTest::everyTextFits()
{
    QFETCH(QString, language);
    QCOMPARE(texts::installTranslations({language}), language);
    const TestWindow w(5);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    qInfo("%s at %.2fx in %s", qPrintable(language), w->devicePixelRatioF(),
          qPrintable(QFontInfo(w->font()).family()));

    QStringList problems;
    const QList<QPushButton*> buttons = w->centralWidget()->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 14);
    for (const QPushButton* button : buttons)
        problems << buttonProblem(*button);
    problems << textProblem(*w->StaticText1, w->StaticText1->text());
    // The digits: any a field shows, and any sum of up to six of them.
    for (const auto& row : QuenloTestAccess::labels(*w))
        for (const TStaticText* field : row)
            for (int digit = 0; digit <= 9; ++digit)
                problems << textProblem(*field, QString::number(digit));
    for (const TStaticText* sum : QuenloTestAccess::sumLabels(*w))
        for (int total = 0; total <= 9 * layout::kGridRows; ++total)
            problems << textProblem(*sum, QString::number(total));
    // The menu bar is as wide as the window: its titles stand in one row,
    // without the extension button that hides the ones that do not fit.
    QMenuBar* bar = w->menuBar();
    QCOMPARE(bar->width(), layout::kClientWidth);
    for (QAction* menu : bar->actions())
        if (!bar->rect().contains(bar->actionGeometry(menu)))
            problems << QStringLiteral("menu \"%1\" stands outside the menu bar").arg(menu->text());
    for (const QToolButton* extension : bar->findChildren<QToolButton*>())
        if (extension->isVisible())
            problems << QStringLiteral("the menu bar hides titles behind its extension");
    for (TMemo* memo : {w->edRules, w->edHelp})
        problems << memoProblems(*memo);

    problems.removeAll(QString());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The window shows the texts of its language.
    QCOMPARE(w->btDone->text(), texts::doneButton());
    // Qt's plain text gives a no-break space (French puts one before a colon)
    // as a space.
    QCOMPARE(w->edHelp->toPlainText(), texts::help().replace(QChar::Nbsp, QLatin1Char(' ')));
}

void LanguageFitTest::argumentsStandInEveryLanguage_data()
{
    everyTextFits_data();
}

// Each text that is given a number, a name or an address shows it.
void LanguageFitTest::argumentsStandInEveryLanguage()
{
    QFETCH(QString, language);
    QCOMPARE(texts::installTranslations({language}), language);
    const QString site = QStringLiteral("https://example.org/puzzles");
    const std::pair<QString, QStringList> shown[] = {
        {texts::sizeItem(4), {"4", "10"}},
        {texts::levelItem(2), {"2"}},
        {texts::licenceNote(site), {site, "Mindquarry", "Quenlo"}},
        {texts::about("7.3"), {"7.3", texts::titleCaption(), texts::copyrightItem()}},
        {texts::fieldName(texts::givenContent("8"), 5, 9), {"8", "5", "9"}},
        {texts::selectedContent(texts::emptyContent()), {texts::emptyContent()}},
        {texts::sumName(7, "23"), {"7", "23"}},
        {texts::newPuzzleSpoken(6), {"6"}},
    };
    for (const auto& [text, parts] : shown)
        for (const QString& part : parts)
            QVERIFY2(text.contains(part), qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(text, part)));
    // The two digits of a field's place stay apart from each other.
    QVERIFY(!texts::fieldName(texts::emptyContent(), 5, 9).contains(QLatin1String("59")));
    QVERIFY(texts::websiteItem().contains(QLatin1String("Mindquarry")));
}

void LanguageFitTest::languageFromThePreferences_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("done");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de" << "Fertig";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de" << "Fertig";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr" << "Terminé";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es" << "Hecho";
    QTest::newRow("C") << QStringList{"C"} << "en" << "Done";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "en" << "Done";
    QTest::newRow("C with a codeset") << QStringList{"C.UTF-8"} << "en" << "Done";
    QTest::newRow("British English before German") << QStringList{"en-GB", "de-DE"} << "en"
                                                    << "Done";
    QTest::newRow("untranslated before French") << QStringList{"sv-SE", "fr-FR"} << "fr"
                                                << "Terminé";
    QTest::newRow("only untranslated") << QStringList{"sv-SE", "fi"} << "en" << "Done";
    QTest::newRow("unknown name before Spanish") << QStringList{"xx", "es"} << "es" << "Hecho";
    QTest::newRow("none") << QStringList{} << "en" << "Done";
}

// The languages whose catalogue is named by its region too, and the regions
// and scripts that read it or do not. Only the code is compared: these rows
// hold whether or not the catalogues are built yet.
void LanguageFitTest::regionalCatalogues_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<QString>("language");
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Brazilian, underscored") << QStringList{"pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Portuguese alone") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("mainland Chinese") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("Singapore Chinese") << QStringList{"zh_SG"} << "zh_CN";
    QTest::newRow("simplified script") << QStringList{"zh-Hans"} << "zh_CN";
    QTest::newRow("simplified in Hong Kong") << QStringList{"zh-Hans-HK"} << "zh_CN";
    QTest::newRow("Taiwan Chinese") << QStringList{"zh-TW"} << "en";
    QTest::newRow("Hong Kong Chinese") << QStringList{"zh_HK"} << "en";
    QTest::newRow("traditional script") << QStringList{"zh-Hant"} << "en";
    QTest::newRow("traditional before German") << QStringList{"zh-TW", "de-DE"} << "de";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
    QTest::newRow("Russian") << QStringList{"ru-RU"} << "ru";
    QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << "uk";
    QTest::newRow("Belgian Dutch") << QStringList{"nl-BE"} << "nl";
    QTest::newRow("Swiss Italian") << QStringList{"it-CH"} << "it";
    QTest::newRow("Polish") << QStringList{"pl-PL"} << "pl";
}

void LanguageFitTest::regionalCatalogues()
{
    QFETCH(QStringList, preferences);
    QFETCH(QString, language);
    if (language != QLatin1String("en") && language != QLatin1String("de")
        && !texts::translatedLanguages().contains(language))
        QSKIP("this build has no such catalogue yet");
    QCOMPARE(texts::installTranslations(preferences), language);
}

// Whatever was installed before is replaced: German first, then the preferences.
void LanguageFitTest::languageFromThePreferences()
{
    QFETCH(QStringList, preferences);
    QFETCH(QString, language);
    QFETCH(QString, done);
    QCOMPARE(texts::installTranslations({"de"}), QStringLiteral("de"));
    QCOMPARE(texts::installTranslations(preferences), language);
    QCOMPARE(texts::doneButton(), done);
    if (language == QLatin1String("en")) {
        QCOMPARE(texts::titleCaption(), QStringLiteral("Logic game: Quenlo."));
        QCOMPARE(texts::failedVerdict(),
                 QStringLiteral("Sorry. Your numbers are no valid solution of this Quenlo puzzle !"));
    }
}

void LanguageFitTest::qtsOwnTextsInTheSameLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("en") << "en" << "Cancel";
    QTest::newRow("de") << "de" << "Abbrechen";
    QTest::newRow("fr") << "fr" << "Annuler";
    QTest::newRow("es") << "es" << "Cancelar";
}

// A button of Qt's own, as a message box shows it, from Qt's catalogue
// (Debian's qt6-translations-l10n).
void LanguageFitTest::qtsOwnTextsInTheSameLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QCOMPARE(texts::installTranslations({language}), language);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

QTEST_MAIN(LanguageFitTest)
#include "language_fit_test.moc"
