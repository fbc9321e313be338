/*
 * Paints an item into an image as large as the device pixels it covers, and gives that image to
 * the scene graph as a texture. Changes of the item's size, the window's size, the pixel ratio or
 * the visibility request an update, after which updatePaintNode builds a new node. Subclasses
 * supply only the drawing, which paintOn runs in the thread pool.
 */
#include "kit/graphics/PaintedArt.h"

#include "kit/graphics/AutoUtils.h"
#include "kit/graphics/Painting.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

PaintedArt::PaintedArt(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QSizeF PaintedArt::resolution() const
{
    // Uses the window without a check, so the item must be in one.
    const AutoUtils::Fit fit = AutoUtils::phoneView(window()->size());
    return QSizeF(fit.scaleX, fit.scaleY) * window()->effectiveDevicePixelRatio();
}

QBrush PaintedArt::verticalGradient(const QRectF &area, const QVariantList &colors)
{
    if (colors.size() < 2)
        return colors.isEmpty() ? QBrush() : QBrush(colors.first().value<QColor>());
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    // Three colours land at 0, 0.5 and 1. A single colour would divide by zero here, which the
    // return above prevents.
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(qreal(i) / qreal(colors.size() - 1), colors[i].value<QColor>());
    return gradient;
}

void PaintedArt::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void PaintedArt::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        // The window's size sets the resolution, so the picture must be redrawn even if the item
        // keeps its size in its own units. The unique connection stops an item that returns to the
        // same window from being connected twice.
        connect(data.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    } else if (change == ItemDevicePixelRatioHasChanged || (change == ItemVisibleHasChanged && data.boolValue)) {
        // A hidden item has no node, so showing it again must request one.
        update();
    }
}

QSGNode *PaintedArt::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData * /*data*/)
{
    // The node owns its texture, so this frees the previous picture too.
    delete oldNode;
    if (!isVisible() || size().isEmpty())
        return nullptr;

    const QSizeF scale = resolution();
    QImage image(qCeil(width() * scale.width()), qCeil(height() * scale.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;
    image.fill(Qt::transparent);
    paintOn(image, [&](QPainter &painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Scales by the rounded pixel count, not by the resolution: 10.5 units at 1.5 need 15.75
        // pixels and get 16, and a scale of 16 / 10.5 fills them exactly.
        painter.scale(image.width() / width(), image.height() / height());
        paint(painter);
    });

    QSGImageNode *node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image));
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(boundingRect());
    return node;
}
