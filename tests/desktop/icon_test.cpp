// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// Checks the window icon as the program loads it from its resources: each of
// the six PNGs is there, has its nominal size, is drawn (opaque in the middle,
// transparent in the rounded corners) and shows the same picture as the
// largest one, so that every size is a rendering of one drawing. The
// window's icon offers the window system one size and draws every size from
// the embedded PNGs.
#include "app/app_icon.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <cmath>

using namespace quenlo::app;

namespace {

QImage iconImage(int size)
{
    return QImage(QStringLiteral(":/icons/%1x%1/quenlo.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// Root-mean-square difference per channel (0..255) between two images of one
// size. Rendering at another size moves edges by a pixel and changes little;
// a changed drawing changes whole areas and weighs much more.
double rmsDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                qAlpha(p) - qAlpha(q)})
                sum += static_cast<double>(d) * d;
        }
    return std::sqrt(sum / (4.0 * a.width() * a.height()));
}

constexpr int kLargest = 256;
constexpr QImage::Format kPixmapFormat = QImage::Format_ARGB32_Premultiplied;

void addSizes(bool withLargest)
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64, 128, kLargest})
        if (withLargest || size != kLargest)
            QTest::addRow("%dx%d", size, size) << size;
}

} // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void eachSizeIsDrawnAtItsSize_data() { addSizes(true); }
    void eachSizeIsDrawnAtItsSize()
    {
        QFETCH(int, size);
        const QImage image = iconImage(size);
        QVERIFY2(!image.isNull(), "icon resource missing or unreadable");
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
        int opaque = 0;
        for (int y = size / 4; y < size * 3 / 4; ++y)
            for (int x = size / 4; x < size * 3 / 4; ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
        QCOMPARE(opaque, (size / 2) * (size / 2));
    }

    void eachSizeShowsTheLargestPicture_data() { addSizes(false); }
    void eachSizeShowsTheLargestPicture()
    {
        QFETCH(int, size);
        const QImage image = iconImage(size);
        QCOMPARE(image.size(), QSize(size, size));
        const QImage reference = iconImage(kLargest).scaled(size, size, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation);
        // Renderings of one drawing differ from the scaled largest one by about
        // 6 at most (at 16x16); a size of another drawing, or one with a field
        // recoloured, differs by 12 and more.
        const double difference = rmsDifference(image, reference);
        qInfo("RMS difference to the scaled 256x256 icon: %.2f", difference);
        QVERIFY2(difference < 9.0, qPrintable(QString::number(difference)));
    }

    void windowIconOffersOneSize()
    {
        QCOMPARE(appIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    // An embedded size is the PNG itself; any other is the next larger one
    // scaled down, or the largest scaled up.
    void windowIconDrawsFromTheEmbeddedSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("source");
        QTest::newRow("16") << 16 << 16;
        QTest::newRow("32") << 32 << 32;
        QTest::newRow("256") << 256 << 256;
        QTest::newRow("40 from 48") << 40 << 48;
        QTest::newRow("100 from 128") << 100 << 128;
        QTest::newRow("300 from 256") << 300 << kLargest;
    }
    void windowIconDrawsFromTheEmbeddedSizes()
    {
        QFETCH(int, size);
        QFETCH(int, source);
        const QImage drawn =
            appIcon().pixmap(QSize(size, size), 1.0).toImage().convertToFormat(kPixmapFormat);
        QCOMPARE(drawn.size(), QSize(size, size));
        // Compared as a pixmap holds it: premultiplied.
        const QImage expected = QPixmap::fromImage(iconImage(source).scaled(
                                                       size, size, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation))
                                    .toImage()
                                    .convertToFormat(kPixmapFormat);
        if (size == source) {
            QCOMPARE(drawn, expected);
        } else {
            // Scaled as a pixmap rather than as an image: the same picture,
            // edges a little apart (as between sizes above).
            const double difference = rmsDifference(drawn, expected);
            QVERIFY2(difference < 9.0, qPrintable(QString::number(difference)));
        }
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
