// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

#include "app/app_icon.h"

#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace quenlo::app {

namespace {

// The sizes of the embedded PNGs, from the build (desktop's icon sizes).
constexpr int kEmbeddedSizes[] = {QUENLO_ICON_SIZES};
// What the window system is offered: title bars and task switchers scale it.
constexpr int kOfferedSize = 32;

// The smallest embedded size that covers the request, else the largest.
int embeddedSizeFor(const QSize& wanted)
{
    const int edge = std::max(wanted.width(), wanted.height());
    for (const int size : kEmbeddedSizes)
        if (size >= edge)
            return size;
    return *std::rbegin(kEmbeddedSizes);
}

class EmbeddedIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new EmbeddedIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuenloEmbeddedIcon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(kOfferedSize, kOfferedSize)};
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int edge = std::min(size.width(), size.height());
        return {edge, edge};
    }

    // One picture for every mode and state: the window icon shows only Normal.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QSize square = actualSize(size, QIcon::Normal, QIcon::Off);
        if (square.isEmpty())
            return {};
        const QPixmap& source = decoded(embeddedSizeFor(square));
        if (source.size() == square)
            return source;
        return source.scaled(square, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

private:
    const QPixmap& decoded(int size)
    {
        auto found = decoded_.find(size);
        if (found == decoded_.end())
            found = decoded_.insert(size, QPixmap(QStringLiteral(":/icons/%1x%1/quenlo.png").arg(size)));
        return *found;
    }

    QMap<int, QPixmap> decoded_; // by embedded size
};

} // namespace

QIcon appIcon()
{
    return QIcon(new EmbeddedIconEngine);
}

} // namespace quenlo::app
