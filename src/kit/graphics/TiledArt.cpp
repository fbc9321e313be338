#include "kit/graphics/TiledArt.h"

#include "kit/graphics/ArtProvider.h"

#include <QPainter>

TiledArt::TiledArt(QQuickItem *parent)
    : PaintedArt(parent)
{
    connect(this, &TiledArt::lookChanged, this, &QQuickItem::update);
}

void TiledArt::paint(QPainter &painter)
{
    const QSize natural = m_name.isEmpty() ? QSize() : ArtProvider::render(m_name).size();
    if (natural.isEmpty())
        return;

    // The tile is a whole number of device pixels, and is laid pixel for pixel.
    const QTransform toDevice = painter.transform();
    QBrush tile(ArtProvider::render(m_name, toDevice.mapRect(QRectF({}, natural)).size().toSize()));
    tile.setTransform(toDevice.inverted());
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(boundingRect(), m_radius, m_radius);
}
