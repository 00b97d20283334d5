// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The game in every language it speaks, English included, as the window is
// built in it at whatever scale the environment asks for (CTest runs it at 1
// and 2), with 4, 5 and 6 rows, in the font a desktop of the language draws
// with: the layout is fixed in pixels, so every text must fit the place it
// has. A button's caption fits inside the style's frame and margins, the title
// and the digits fit their boxes, the menu bar's titles fit the window, and each
// memo holds its whole text: no line below its bottom or beyond its right edge,
// no word broken. Each run logs its tightest fit. Beside it, how the language is chosen from the desktop's
// order of preference, and that Qt's own texts come in the same language.
#include "shared/quenlo_test_access.h"
#include "window/mainwindow/layout_geometry.h"
#include "window/texts/texts.h"
#include "window/texts/translations.h"
#include "window/widgets/tmemo.h"

#include <QApplication>
#include <QtGui/private/qfont_p.h>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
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

// A text in its place: what it needs beside what it has.
struct Fit {
    QString what;
    QString text;
    QSizeF needed;
    QSizeF room;
    // A memo wraps its text to its width: only its height tells how full it is.
    bool wraps = false;

    bool holds() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
    // How much of its room the text takes, by the tighter of the two sides.
    qreal share() const
    {
        const qreal down = needed.height() / room.height();
        return wraps ? down : std::max(needed.width() / room.width(), down);
    }
    QString toString() const
    {
        return QStringLiteral("%1 \"%2\" needs %3 x %4 px where it has %5 x %6")
            .arg(what, text)
            .arg(needed.width(), 0, 'f', 1)
            .arg(needed.height(), 0, 'f', 1)
            .arg(room.width(), 0, 'f', 1)
            .arg(room.height(), 0, 'f', 1);
    }
};

// Every fit measured in a window, and whatever else is wrong in it.
struct FitReport {
    QList<Fit> fits;
    QStringList problems;

    void add(const Fit& fit)
    {
        fits << fit;
        if (!fit.holds())
            problems << fit.toString();
    }
    Fit tightest() const
    {
        return *std::ranges::max_element(fits, {}, &Fit::share);
    }
};

// A button draws its caption centred in its contents, the part inside its frame
// (and the default button's ring), and keeps the style's margin free around it.
Fit buttonFit(const QPushButton& button)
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
    return {QStringLiteral("button %1").arg(button.objectName()), button.text(),
            captionSize(button, button.text()), QSizeF(contents.width() - margin, contents.height())};
}

Fit textFit(const TStaticText& text, const QString& caption)
{
    return {text.objectName(), caption, captionSize(text, caption), text.size()};
}

// Chinese and Japanese write no spaces between words: a line may end between
// any two characters where the language allows it (Unicode's line breaking,
// which Qt's follows: not before 。 or 」, not inside "Quenlo"). Every other
// language of the game wraps at spaces alone.
bool breaksBetweenCharacters(const QString& language)
{
    return language == QLatin1String("zh_CN") || language == QLatin1String("ja");
}

// The font a desktop of the language draws the characters in that the window's
// own font lacks: for Chinese and Japanese on a Debian desktop with
// fonts-noto-cjk, the CJK font fontconfig gives the language. Named here so
// that the result does not hang on which other CJK fonts a machine has.
QString fallbackFamily(const QString& language)
{
    if (language == QLatin1String("zh_CN"))
        return QStringLiteral("Noto Sans CJK SC");
    if (language == QLatin1String("ja"))
        return QStringLiteral("Noto Sans CJK JP");
    return {};
}

// The fonts Qt draws a text in at that font.
QStringList drawingFamilies(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        if (!families.contains(run.rawFont().familyName()))
            families << run.rawFont().familyName();
    families.sort();
    return families;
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

bool breaksInsideAWord(const QString& text, int end, const QString& language)
{
    if (end >= text.size() || text.at(end) == QLatin1Char('\n') || text.at(end) == QLatin1Char(' '))
        return false;
    if (!breaksBetweenCharacters(language))
        return true;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(end);
    return !breaks.isAtBoundary();
}

// A memo holds its text: its lines together need no more than the viewport,
// each stands inside it, and none ends inside a word.
void checkMemo(TMemo& memo, const QString& language, FitReport& report)
{
    const QString text = memo.toPlainText();
    const QRect viewport = memo.viewport()->rect();
    if (memo.verticalScrollBar()->maximum() > 0)
        report.problems << QStringLiteral("%1 would scroll by %2 lines")
                               .arg(memo.objectName())
                               .arg(memo.verticalScrollBar()->maximum());
    QRect used;
    for (const int start : lineStarts(memo)) {
        const std::optional<TMemo::Line> found = memo.lineAt(start);
        if (!found) {
            report.problems << QStringLiteral("%1: no line at %2").arg(memo.objectName()).arg(start);
            continue;
        }
        const TMemo::Line& line = *found;
        used |= line.box;
        const QString shown = text.mid(line.start, line.end - line.start);
        if (!viewport.contains(line.box))
            report.problems << QStringLiteral("%1: \"%2\" is drawn at %3,%4 %5 x %6, outside the "
                                              "memo's %7 x %8")
                                   .arg(memo.objectName(), shown)
                                   .arg(line.box.x()).arg(line.box.y())
                                   .arg(line.box.width()).arg(line.box.height())
                                   .arg(viewport.width()).arg(viewport.height());
        if (breaksInsideAWord(text, line.end, language))
            report.problems << QStringLiteral("%1: \"%2\" breaks a word").arg(memo.objectName(), shown);
    }
    // From the viewport's corner, and the document's margin below the last line.
    const qreal margin = memo.document()->documentMargin();
    const QSizeF needed(used.right() + 1 + margin, used.bottom() + 1 + margin);
    report.fits << Fit{memo.objectName(), text.left(24).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QStringLiteral("…"), needed,
                       viewport.size(), true};
}

// The menu bar is as wide as the window: its titles stand in one row,
// without the extension button that hides the ones that do not fit.
void checkMenuBar(QMenuBar& bar, FitReport& report)
{
    for (QAction* menu : bar.actions())
        if (!bar.rect().contains(bar.actionGeometry(menu)))
            report.problems << QStringLiteral("menu \"%1\" stands outside the menu bar").arg(menu->text());
    for (const QToolButton* extension : bar.findChildren<QToolButton*>())
        if (extension->isVisible())
            report.problems << QStringLiteral("the menu bar hides titles behind its extension");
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
    void initTestCase();
    void cleanup();
    void everyLanguageIsBuiltIn();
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

private:
    QFont platformFont;
};

void LanguageFitTest::initTestCase()
{
    platformFont = QApplication::font();
}

void LanguageFitTest::cleanup()
{
    texts::installTranslations({});
    QApplication::setFont(platformFont);
    // Qt keeps the fonts it loaded, with the fallback it found for a script,
    // by the first family alone: without this, Chinese would be drawn in the
    // Japanese font that an earlier row put first in line.
    QFontCache::instance()->clear();
}

// The build embeds them; the tests below take every language it embeds.
void LanguageFitTest::everyLanguageIsBuiltIn()
{
    const QStringList built = texts::translatedLanguages();
    for (const char* language :
         {"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "uk", "zh_CN"})
        QVERIFY2(built.contains(QLatin1String(language)), language);
}

void LanguageFitTest::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("cjkWindowFont");
    for (const QString& language : everyLanguage())
        for (const int rows : {4, 5, 6})
            QTest::addRow("%s, %d rows", qPrintable(language), rows) << language << rows << false;
    // Where the desktop names no font of its own, fontconfig makes the CJK font
    // the window's font for the language (Qt 6.4 on GNOME, a bare X session).
    for (const char* language : {"zh_CN", "ja"})
        QTest::addRow("%s, CJK window font", language) << QString::fromLatin1(language) << 5
                                                      << true;
}

void LanguageFitTest::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(int, rows);
    QFETCH(bool, cjkWindowFont);
    QCOMPARE(texts::installTranslations({language}), language);
    // As a desktop of the language draws: the window's font first, the CJK
    // font for the characters it lacks. Its lines are taller than the window
    // font's, and the memos must hold them.
    const QString fallback = fallbackFamily(language);
    if (!fallback.isEmpty()) {
        QVERIFY2(QFontDatabase::hasFamily(fallback),
                 qPrintable(fallback + QStringLiteral(" is not installed (Debian's fonts-noto-cjk)")));
        QFont desktop = QApplication::font();
        desktop.setFamilies(cjkWindowFont ? QStringList{fallback}
                                          : QStringList{QFontInfo(desktop).family(), fallback});
        QApplication::setFont(desktop);
    }
    const TestWindow w;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    QAction* const size[] = {w->mOptionsSize4, w->mOptionsSize5, w->mOptionsSize6};
    size[rows - 4]->trigger();
    w->mPuzzleNew->trigger();
    QCOMPARE(QuenloTestAccess::rows(*w), rows);
    const QStringList drawnIn = drawingFamilies(w->edHelp->font(), w->edHelp->toPlainText());
    if (!fallback.isEmpty())
        QVERIFY2(drawnIn.contains(fallback), qPrintable(drawnIn.join(QStringLiteral(", "))));

    FitReport report;
    const QList<QPushButton*> buttons = w->centralWidget()->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 14);
    for (const QPushButton* button : buttons)
        report.add(buttonFit(*button));
    report.add(textFit(*w->StaticText1, w->StaticText1->text()));
    // The digits: any a field shows, and any sum of the puzzle's rows.
    for (const auto& row : QuenloTestAccess::labels(*w))
        for (const TStaticText* field : row)
            if (field->isVisibleTo(&*w))
                for (int digit = 0; digit <= 9; ++digit)
                    report.add(textFit(*field, QString::number(digit)));
    for (const TStaticText* sum : QuenloTestAccess::sumLabels(*w)) {
        if (!w->centralWidget()->rect().contains(sum->geometry()))
            report.problems << QStringLiteral("%1 stands outside the window").arg(sum->objectName());
        for (int total = 0; total <= 9 * rows; ++total)
            report.add(textFit(*sum, QString::number(total)));
    }
    QCOMPARE(w->menuBar()->width(), layout::kClientWidth);
    checkMenuBar(*w->menuBar(), report);
    for (TMemo* memo : {w->edRules, w->edHelp})
        checkMemo(*memo, language, report);

    // The closing line of each language's run: how close its texts come.
    qInfo("%s, %d rows, at %.2fx in %s: tightest %s", qPrintable(language), rows,
          w->devicePixelRatioF(), qPrintable(drawnIn.join(QStringLiteral(" + "))),
          qPrintable(report.tightest().toString()));
    QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(QLatin1Char('\n'))));
    // The window shows the texts of its language.
    QCOMPARE(w->btDone->text(), texts::doneButton());
    // Qt's plain text gives a no-break space (French puts one before a colon)
    // as a space.
    QCOMPARE(w->edHelp->toPlainText(), texts::help().replace(QChar::Nbsp, QLatin1Char(' ')));
}

void LanguageFitTest::argumentsStandInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : everyLanguage())
        QTest::newRow(qPrintable(language)) << language;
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
// and scripts that read it or do not.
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
    // From Qt 6.9 the system's list ends with the bare language of each entry.
    QTest::newRow("Taiwan, as Qt 6.9 lists it")
        << QStringList{"zh-Hant-TW", "zh-TW", "zh-Hant", "zh"} << "en";
    QTest::newRow("Hong Kong, then German, as Qt 6.9 lists them")
        << QStringList{"zh-Hant-HK", "zh-HK", "de-DE", "zh", "de"} << "de";
    QTest::newRow("bare Chinese") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("Portugal, as Qt 6.9 lists it") << QStringList{"pt-PT", "pt"} << "pt_BR";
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
    QTest::newRow("it") << "it" << "Annulla";
    QTest::newRow("nl") << "nl" << "Annuleren";
    QTest::newRow("pl") << "pl" << "Anuluj";
    QTest::newRow("ru") << "ru" << "Отмена";
    QTest::newRow("uk") << "uk" << "Скасувати";
    QTest::newRow("ja") << "ja" << "キャンセル";
    // Regions that read another region's catalogue read Qt's of it too.
    QTest::newRow("pt-PT") << "pt-PT" << "Cancelar";
    QTest::newRow("zh-SG") << "zh-SG" << "取消";
}

// A button of Qt's own, as a message box shows it, from Qt's catalogue
// (Debian's qt6-translations-l10n).
void LanguageFitTest::qtsOwnTextsInTheSameLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    const QString installed = texts::installTranslations({language});
    QVERIFY2(language == QLatin1String("en") || installed != QLatin1String("en"),
             qPrintable(language));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

QTEST_MAIN(LanguageFitTest)
#include "language_fit_test.moc"
