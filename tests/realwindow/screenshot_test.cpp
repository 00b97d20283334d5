// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The README's picture of the game in play. `renew` takes it of the real window
// under Xvfb and stores in it a record of what it shows beyond font rendering;
// the check holds the committed picture to the game as it is built now: the
// same record, and fills, outlines, memos and sums drawn where the layout puts
// them, pixel for pixel. Fonts render differently from release to release, so
// text is compared as text, never as pixels.
#include "rig/real_game.h"
#include "rig/screen_reading.h"
#include "window_record.h"

#include "shared/quenlo_test_access.h"
#include "window/texts/translations.h"
#include "window/widgets/tmemo.h"

#include <QTest>

#include <algorithm>

using namespace quenlo::window;

namespace {

using namespace client_area;

const QString kRecordKey = QStringLiteral("Quenlo window");
const QString kFillsKey = QStringLiteral("Quenlo fills"); // as fieldLetters() reads them
constexpr QRgb kOutline = 0xff000000;

// The client area of a picture of the window with its menu bar.
QImage clientArea(const QImage& picture)
{
    return picture.copy(0, picture.height() - kClientHeight, kClientWidth, kClientHeight);
}

QString firstDifference(const QStringList& shown, const QStringList& built)
{
    for (qsizetype i = 0; i < std::max(shown.size(), built.size()); ++i)
        if (shown.value(i) != built.value(i))
            return QStringLiteral("the picture shows\n  %1\nwhere the game now has\n  %2")
                .arg(shown.value(i, QStringLiteral("(nothing)")),
                     built.value(i, QStringLiteral("(nothing)")));
    return {};
}

QColor fillOf(QChar letter)
{
    switch (letter.unicode()) {
    case 'Y': return kYellow;
    case 'R': return kRed;
    case 'L': return kLime;
    case 'W': return kWhite;
    default: return {};
    }
}

// One field as drawn: a black outline round its fill; a digit in the field's ink
// within its text band where it holds one, else nothing but the fill.
QString fieldProblem(const QImage& client, int row, int column, QChar letter, QRgb ink)
{
    const QColor fill = fillOf(letter);
    if (!fill.isValid())
        return QStringLiteral("is recorded as %1").arg(letter);
    const QRect box = square(row, column);
    const QRect inside = box.adjusted(1, 1, -1, -1);
    const QRect text = fieldText(row, column);
    const bool outlined = allPixels(client, {box.left(), box.top(), box.width(), 1}, kOutline)
                          && allPixels(client, {box.left(), box.bottom(), box.width(), 1}, kOutline)
                          && allPixels(client, {box.left(), box.top(), 1, box.height()}, kOutline)
                          && allPixels(client, {box.right(), box.top(), 1, box.height()}, kOutline);
    if (!outlined)
        return QStringLiteral("has no black outline");
    // A digit stands in the text band only; above and below it is the fill alone.
    const bool holdsDigit = letter == 'Y' || letter == 'L';
    const QRect above{inside.left(), inside.top(), inside.width(), text.top() - inside.top()};
    const QRect below{inside.left(), text.bottom() + 1, inside.width(),
                      inside.bottom() - text.bottom()};
    const bool filled = holdsDigit ? allPixels(client, above, fill.rgb())
                                         && allPixels(client, below, fill.rgb())
                                   : allPixels(client, inside, fill.rgb());
    if (!filled)
        return QStringLiteral("is not filled %1").arg(fill.name());
    if (holdsDigit && !anyPixel(client, text, ink))
        return QStringLiteral("shows no digit");
    return {};
}

// The fills of the record, and what stands on the game's own colours, at the
// layout's geometry; none of it depends on a font beyond a digit's solid core.
QString drawingProblem(const QImage& client, const QStringList& letters, const TfQuenlo& window)
{
    const QRgb background = client.pixel(kBackgroundProbe);
    const auto rows = int(std::ranges::count_if(letters, [](const QString& row) {
        return !row.startsWith(QLatin1Char('B'));
    }));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const QRgb ink =
                QuenloTestAccess::labels(window)[r][c]->palette().color(QPalette::WindowText).rgb();
            const QString problem = r < rows ? fieldProblem(client, r, c, letters[r][c], ink)
                                    : hiddenLooksBare(client, r, c, rows, background)
                                        ? QString()
                                        : QStringLiteral("is not bare background");
            if (!problem.isEmpty())
                return QStringLiteral("field %1,%2 %3").arg(r).arg(c).arg(problem);
        }
    }
    for (int c = 0; c < kColumns; ++c) {
        const QColor blue =
            QuenloTestAccess::sumLabels(window)[c]->palette().color(QPalette::WindowText);
        if (!anyPixel(client, sumText(c, rows), blue.rgb()))
            return QStringLiteral("sum %1 is not drawn in %2").arg(c).arg(blue.name());
    }
    // Under the memos' last lines, inside their frames.
    for (const auto& [memo, place] :
         {std::pair{window.edRules, kRules}, std::pair{window.edHelp, kHelp}}) {
        const QColor base = memo->palette().color(QPalette::Base);
        const QRect bottom{place.left() + 4, place.bottom() - 5, place.width() - 8, 2};
        if (!allPixels(client, bottom, base.rgb()))
            return QStringLiteral("%1 is not filled %2").arg(memo->objectName(), base.name());
    }
    return {};
}

// The picture of the window in a language: the English one as named, the
// others beside it, screenshot-de.png for German.
QString pictureOf(const QString& english, const QString& language)
{
    if (language == QLatin1String("en"))
        return english;
    return english.left(english.lastIndexOf(QLatin1Char('.'))) + QLatin1Char('-') + language
           + english.mid(english.lastIndexOf(QLatin1Char('.')));
}

// Why a picture no longer shows the window as built, or an empty string.
QString staleness(const QImage& picture, const TfQuenlo& window)
{
    if (picture.isNull())
        return QStringLiteral("it cannot be read");
    const int menuBar = picture.height() - kClientHeight;
    if (picture.width() != kClientWidth || menuBar < 15 || menuBar > 60)
        return QStringLiteral("it is %1 x %2").arg(picture.width()).arg(picture.height());
    const QStringList shown =
        picture.text(kRecordKey).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (shown.isEmpty())
        return QStringLiteral("it holds no record of the window it shows");
    QString difference = firstDifference(shown, windowRecord(window));
    if (!difference.isEmpty())
        return difference;
    const QStringList letters = picture.text(kFillsKey).split(QLatin1Char('/'));
    if (letters.size() != kRows
        || !std::ranges::all_of(letters, [](const QString& row) { return row.size() == kColumns; }))
        return QStringLiteral("it holds no record of its fields' fills");
    return drawingProblem(clientArea(picture), letters, window);
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void renew_data();
    void renew();
    void pictureShowsTheGameAsBuilt_data();
    void pictureShowsTheGameAsBuilt();
};

void ScreenshotTest::cleanup()
{
    texts::installTranslations({});
}

// English, then every language the game is translated into.
void ScreenshotTest::renew_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringList{"en"} + texts::translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// With QUENLO_SCREENSHOT=file.png, writes a picture of the window in play in
// English there, and one in each other language beside it.
void ScreenshotTest::renew()
{
    QFETCH(QString, language);
    const QString english = qEnvironmentVariable("QUENLO_SCREENSHOT");
    if (english.isEmpty())
        QSKIP("QUENLO_SCREENSHOT names no file");
    const QString target = pictureOf(english, language);
    QCOMPARE(texts::installTranslations({language}), language);
    XSession x;
    QString problem = x.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    RealGame game(x, QStringLiteral(QUENLO_GAME_PATH));
    if (language != QLatin1String("en"))
        game.setEnvironment(QStringLiteral("LANG"), QLocale(language).name() + QStringLiteral(".UTF-8"));
    // As GNOME and KDE draw Chinese and Japanese: in their Latin interface
    // font, the CJK characters in the CJK font fontconfig has for the language
    // (the fit test's fonts). Left to pick the window's own font for the
    // language, fontconfig would make Noto Sans CJK that font, whose taller
    // empty line does not leave the rules room for their six lines.
    if (language == QLatin1String("zh_CN") || language == QLatin1String("ja"))
        game.setEnvironment(QStringLiteral("FC_LANG"), QStringLiteral("en"));
    problem = game.start();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // A few digits written across the grid, one more empty field selected.
    const QStringList letters = fieldLetters(game.shot());
    QList<QPoint> empty;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (letters[r][c] == QLatin1Char('W'))
                empty << QPoint(c, r);
    const int digits[] = {4, 7, 1, 6, -1};
    for (qsizetype i = 0; i < qsizetype(std::size(digits)); ++i) {
        const QPoint field = empty.value((2 * i + 1) * empty.size() / 10, {-1, -1});
        QVERIFY(field.x() >= 0);
        QVERIFY(game.clickField(field.y(), field.x()));
        if (digits[i] >= 0)
            QVERIFY(game.clickButton(digitButton(digits[i])));
    }
    // The window with its menu bar, the pointer out of the picture.
    QVERIFY(game.movePointerAway());
    QVERIFY(game.settle());
    QImage picture = x.grab(game.windowGeometry());
    QVERIFY(game.closeThroughWindowManager());
    QCOMPARE(game.waitForExit(), 0);

    const TestWindow built;
    picture.setText(kFillsKey, fieldLetters(clientArea(picture)).join(QLatin1Char('/')));
    picture.setText(kRecordKey, windowRecord(*built).join(QLatin1Char('\n')));
    QVERIFY(picture.save(target, "PNG", 0)); // the strongest compression
    problem = staleness(QImage(target), *built);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    qInfo("wrote %s", qPrintable(target));
}

void ScreenshotTest::pictureShowsTheGameAsBuilt_data()
{
    renew_data();
}

void ScreenshotTest::pictureShowsTheGameAsBuilt()
{
    QFETCH(QString, language);
    QCOMPARE(texts::installTranslations({language}), language);
    const QString picture = pictureOf(QStringLiteral(QUENLO_README_SCREENSHOT), language);
    const TestWindow built;
    const QString problem = staleness(QImage(picture), *built);
    QVERIFY2(problem.isEmpty(),
             qPrintable(QStringLiteral("%1 no longer shows the game as built: %2\nRenew it with "
                                       "`%3` and commit it.")
                            .arg(picture, problem, QStringLiteral(QUENLO_RENEW_SCREENSHOT))));
}

QTEST_MAIN(ScreenshotTest)
#include "screenshot_test.moc"
