// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The window as drawn under the default palette and a dark one, at whatever scale
// the environment asks for (CTest runs it at 1, 1.25, 1.5 and 2): every text stands
// out from what lies behind it, the fills stay exact, the squares meet with no gap
// and no digit is cut off. Everything is read from pixels of QWidget::grab.
#include "shared/quenlo_test_access.h"
#include "shared/text_contrast.h"
#include "window/board/field_colours.h"
#include "window/mainwindow/layout_geometry.h"
#include "window/widgets/contrast.h"
#include "window/widgets/tmemo.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace quenlo::window;
using quenlo::puzzle::kColumns;

namespace {

// A dark desktop palette, as a dark theme hands it to the toolkit.
QPalette darkPalette()
{
    const QColor face(0x35, 0x35, 0x35);
    const QColor text(0xee, 0xee, 0xec);
    QPalette palette(text, face, face.lighter(150), face.darker(150), face.darker(120), text,
                     QColor(0xff, 0xff, 0xff), QColor(0x2d, 0x2d, 0x2d), face);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x91, 0x91, 0x91));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x91, 0x91, 0x91));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x91, 0x91, 0x91));
    return palette;
}

const QColor kFills[] = {kYellow, kRed, kLime, kWhite};

// A grab of the whole window (menu bar included) in device pixels.
struct Shot {
    explicit Shot(QWidget& shown) : window(shown)
    {
        const QPixmap pixmap = shown.grab();
        image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
        scale = pixmap.devicePixelRatio();
    }
    // The device pixels that lie wholly inside a rectangle of one of the window's widgets.
    QRect inside(const QWidget* widget, const QRect& local) const
    {
        const QRect logical(widget->mapTo(&window, local.topLeft()), local.size());
        return {QPoint(int(std::ceil(logical.x() * scale)), int(std::ceil(logical.y() * scale))),
                QPoint(int(std::floor((logical.x() + logical.width()) * scale)) - 1,
                       int(std::floor((logical.y() + logical.height()) * scale)) - 1)};
    }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    QWidget& window;
    QImage image;
    double scale = 1;
};

// The bounding box of the pixels that differ from the background, in device pixels.
QRect inkBox(const Shot& shot, const QRect& device, const QColor& background)
{
    QRect box;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (contrast::ratio(shot.at(x, y), background) >= 1.5)
                box |= QRect(x, y, 1, 1);
    return box;
}

struct TextRegion {
    QString name;
    const QWidget* widget;
    QRect rect;                    // in the widget
    std::optional<QColor> behind;  // what must stand behind the text, where fixed
};

// Every text of the window with the area it is drawn in, away from frames and outlines.
QList<TextRegion> textRegions(TfQuenlo& w)
{
    const QColor face = w.palette().color(QPalette::Window);
    QList<TextRegion> regions{{"title", w.StaticText1, w.StaticText1->rect(), face}};
    for (auto* memo : {w.edRules, w.edHelp})
        regions.append({memo->objectName(), memo->viewport(), memo->viewport()->rect(),
                        QColor(255, 251, 240)});
    const int rows = QuenloTestAccess::rows(w);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const TStaticText* text = QuenloTestAccess::labels(w)[r][c];
            if (!text->text().isEmpty())
                regions.append({text->objectName(), text, text->rect().adjusted(1, 0, -1, 0),
                                QuenloTestAccess::shapes(w)[r][c]->brushColor()});
        }
    for (const TStaticText* sum : QuenloTestAccess::sumLabels(w))
        regions.append({sum->objectName(), sum, sum->rect(), face});
    // Disabled buttons are exempt, as WCAG exempts inactive controls.
    for (const QPushButton* button : w.findChildren<QPushButton*>())
        if (button->isEnabled())
            regions.append({button->objectName(), button, button->rect().adjusted(4, 4, -4, -4), {}});
    for (QAction* action : w.menuBar()->actions())
        regions.append({action->text(), w.menuBar(),
                        w.menuBar()->actionGeometry(action).adjusted(2, 2, -2, -2), {}});
    return regions;
}

// Four fields of the first row show a digit on each of the four fills.
void showDigitsOnEveryFill(TfQuenlo& w)
{
    for (int c = 0; c < 4; ++c) {
        QuenloTestAccess::shapes(w)[0][c]->setBrushColor(kFills[c]);
        QuenloTestAccess::labels(w)[0][c]->setText(QString::number(c + 5));
    }
}

} // namespace

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void contrastIsMeasuredTheWcagWay_data();
    void contrastIsMeasuredTheWcagWay();
    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void fillsAndOutlinesStayExact_data();
    void fillsAndOutlinesStayExact();
    void squaresMeetWithoutGaps();
    void digitsAreDrawnWhole();
    void sumsFollowAPaletteChangedWhileRunning();

private:
    void usePalette(const QString& name);

    QPalette original_;
};

void ThemeTest::initTestCase()
{
    original_ = QApplication::palette();
    qInfo("drawing at %g device pixels per pixel", TestWindow()->devicePixelRatioF());
}

void ThemeTest::cleanup()
{
    QApplication::setPalette(original_);
}

void ThemeTest::usePalette(const QString& name)
{
    QApplication::setPalette(name == QLatin1String("dark") ? darkPalette() : original_);
}

// Every contrast judged here rests on this computation, so it is held to ratios
// that WCAG 2's own formula gives for these pairs.
void ThemeTest::contrastIsMeasuredTheWcagWay_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the lightest grey that passes") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    QTest::newRow("one step lighter fails") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("pure blue on yellow") << QColor(Qt::blue) << QColor(Qt::yellow) << 8.00;
    QTest::newRow("a colour on itself") << QColor(Qt::red) << QColor(Qt::red) << 1.0;
}

void ThemeTest::contrastIsMeasuredTheWcagWay()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(contrast::ratio(text, background) - ratio) < 0.01,
             qPrintable(QString::number(contrast::ratio(text, background), 'f', 3)));
}

void ThemeTest::everyTextStandsOut_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("default") << QStringLiteral("default");
    QTest::newRow("dark") << QStringLiteral("dark");
}

void ThemeTest::everyTextStandsOut()
{
    QFETCH(QString, palette);
    usePalette(palette);
    TestWindow w;
    showDigitsOnEveryFill(*w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    const Shot shot(*w);

    QStringList failures;
    const QList<TextRegion> regions = textRegions(*w);
    QVERIFY(regions.size() > 30);
    for (const TextRegion& region : regions) {
        const TextReading reading = readText(shot.image, shot.inside(region.widget, region.rect));
        if (region.behind && reading.background != *region.behind)
            failures << QStringLiteral("%1 stands on %2, not %3")
                            .arg(region.name, reading.background.name(), region.behind->name());
        if (!reading.legible())
            failures << QStringLiteral("%1: %2 on %3 reaches only %4:1 (%5 pixels at 4.5:1)")
                            .arg(region.name, reading.ink.name(), reading.background.name())
                            .arg(reading.ratio, 0, 'f', 2).arg(reading.legiblePixels);
        if (region.widget->objectName().startsWith(QLatin1String("laSum"))
            && !plainlyBlue(reading.ink))
            failures << QStringLiteral("%1 is %2, not plainly blue")
                            .arg(region.name, reading.ink.name());
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void ThemeTest::fillsAndOutlinesStayExact_data()
{
    everyTextStandsOut_data();
}

// Inside the outline, above and below the digit, a square is its fill and nothing
// else; its outline is black, one pixel of the layout (scale device pixels) wide.
void ThemeTest::fillsAndOutlinesStayExact()
{
    QFETCH(QString, palette);
    usePalette(palette);
    TestWindow w;
    showDigitsOnEveryFill(*w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    const Shot shot(*w);

    QStringList failures;
    auto allPixels = [&](const TShape* square, const QRect& local, const QColor& colour,
                         const char* what) {
        const QRect device = shot.inside(square, local);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                if (shot.at(x, y) != colour) {
                    failures << QStringLiteral("%1 %2 at %3,%4 is %5, not %6")
                                    .arg(square->objectName(), what).arg(x).arg(y)
                                    .arg(shot.at(x, y).name(), colour.name());
                    return;
                }
    };
    const int rows = QuenloTestAccess::rows(*w);
    const int inset = layout::kFieldTextInset;
    const int size = layout::kFieldSize;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const TShape* square = QuenloTestAccess::shapes(*w)[r][c];
            const QColor fill = square->brushColor();
            if (r == 0 && c < 4)
                QCOMPARE(fill, kFills[c]);
            allPixels(square, {1, 1, size - 2, inset - 1}, fill, "fill above the digit");
            allPixels(square, {1, size - inset, size - 2, inset - 1}, fill, "fill below the digit");
            for (const QRect& edge : {QRect(0, 0, size, 1), QRect(0, size - 1, size, 1),
                                      QRect(0, 0, 1, size), QRect(size - 1, 0, 1, size)})
                allPixels(square, edge, Qt::black, "outline");
        }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

// Across the whole grid, through the bands above the digits and beside them, every
// device pixel belongs to an outline or a fill: nothing of the face shows between
// squares, and nothing is blended.
void ThemeTest::squaresMeetWithoutGaps()
{
    TestWindow w;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    const Shot shot(*w);
    const int rows = QuenloTestAccess::rows(*w);
    const QRect grid = shot.inside(w->centralWidget(),
                                   {layout::kGridLeft, layout::kGridTop,
                                    layout::kFieldSize * kColumns, layout::kFieldSize * rows});
    auto belongs = [&](int x, int y) {
        const QColor colour = shot.at(x, y);
        return colour == Qt::black || std::ranges::find(kFills, colour) != std::end(kFills);
    };
    QCOMPARE(grid.width(), qRound(layout::kFieldSize * kColumns * shot.scale));
    for (int r = 0; r < rows; ++r) {
        const int y = shot.inside(QuenloTestAccess::shapes(*w)[r][0], {0, 5, 1, 1}).top();
        for (int x = grid.left(); x <= grid.right(); ++x)
            QVERIFY2(belongs(x, y), qPrintable(QStringLiteral("row %1: %2 at %3,%4")
                                                   .arg(r).arg(shot.at(x, y).name()).arg(x).arg(y)));
    }
    for (int c = 0; c < kColumns; ++c) {
        const int x = shot.inside(QuenloTestAccess::shapes(*w)[0][c], {5, 0, 1, 1}).left();
        for (int y = grid.top(); y <= grid.bottom(); ++y)
            QVERIFY2(belongs(x, y), qPrintable(QStringLiteral("column %1: %2 at %3,%4")
                                                   .arg(c).arg(shot.at(x, y).name()).arg(x).arg(y)));
    }
}

// A digit's ink is as tall and wide as its font draws it and stays off its box's
// edges: the box does not clip it at any scale.
void ThemeTest::digitsAreDrawnWhole()
{
    TestWindow w;
    showDigitsOnEveryFill(*w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    const Shot shot(*w);
    QList<const TStaticText*> texts{QuenloTestAccess::labels(*w)[0].begin(),
                                    QuenloTestAccess::labels(*w)[0].begin() + 4};
    for (const TStaticText* sum : QuenloTestAccess::sumLabels(*w))
        texts.append(sum);
    for (const TStaticText* text : texts) {
        const QRect box = shot.inside(text, text->rect().adjusted(1, 0, -1, 0));
        const QColor background = readText(shot.image, box).background;
        const QRect ink = inkBox(shot, box, background);
        const QRectF drawn = QFontMetricsF(text->font()).tightBoundingRect(text->text());
        const QString where = QStringLiteral("%1 \"%2\": ink %3x%4 in %5x%6, font draws %7x%8")
                                  .arg(text->objectName(), text->text())
                                  .arg(ink.width()).arg(ink.height()).arg(box.width()).arg(box.height())
                                  .arg(drawn.width() * shot.scale).arg(drawn.height() * shot.scale);
        QVERIFY2(!ink.isEmpty(), qPrintable(where));
        QVERIFY2(ink.top() > box.top() && ink.bottom() < box.bottom() && ink.left() > box.left()
                     && ink.right() < box.right(),
                 qPrintable(where + QStringLiteral(" touches the box's edge")));
        // Hinting at the device size moves a glyph's edges by a pixel or two.
        QVERIFY2(ink.height() >= 0.9 * drawn.height() * shot.scale
                     && ink.width() >= 0.9 * drawn.width() * shot.scale,
                 qPrintable(where));
    }
}

// The sums are judged against the face as it is at each paint, so a theme that
// changes while the game runs takes them along, and back.
void ThemeTest::sumsFollowAPaletteChangedWhileRunning()
{
    TestWindow w;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(&*w));
    const TStaticText* sum = QuenloTestAccess::sumLabels(*w)[0];
    auto sumInk = [&] {
        const Shot shot(*w);
        return readText(shot.image, shot.inside(sum, sum->rect()));
    };
    QCOMPARE(sumInk().ink, kSumBlue);

    usePalette(QStringLiteral("dark"));
    QVERIFY(QTest::qWaitFor([&] { return sumInk().ink != kSumBlue; }));
    const TextReading dark = sumInk();
    QCOMPARE(dark.background, darkPalette().color(QPalette::Window));
    QVERIFY2(dark.ratio >= contrast::kMinimumForText && plainlyBlue(dark.ink),
             qPrintable(dark.ink.name()));
    QCOMPARE(contrast::ratio(kSumBlue, dark.background) < contrast::kMinimumForText, true);

    usePalette(QStringLiteral("default"));
    (void)QTest::qWaitFor([&] { return sumInk().ink == kSumBlue; });
    QCOMPARE(sumInk().ink, kSumBlue);
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
