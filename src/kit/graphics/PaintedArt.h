#pragma once

#include <QQuickItem>

class QBrush;
class QPainter;

/// An item drawn with QPainter at the resolution that it has on screen, so it is sharp at every window size and looks
/// the same on every renderer. It is drawn again when its size changes and at each `update`.
class PaintedArt : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    explicit PaintedArt(QQuickItem *parent);

    /// In the item's own units, antialiased, and cut off at its bounds.
    virtual void paint(QPainter &painter) = 0;

    /// Device pixels for each of the item's units.
    QSizeF resolution() const;
    /// The colours spread evenly from the top of the area to its bottom.
    static QBrush verticalGradient(const QRectF &area, const QVariantList &colors);

    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) final;
};
