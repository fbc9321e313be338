#pragma once

#include "kit/graphics/PaintedArt.h"

#include <QColor>

/// The shape that every panel, tile and button is made of: a rounded slab lit from above.
class Plate : public PaintedArt
{
    Q_OBJECT
    QML_ELEMENT
    /// Colours from top to bottom; none for no fill.
    Q_PROPERTY(QVariantList fill MEMBER m_fill NOTIFY lookChanged)
    /// Spreads the fill from the centre outward instead.
    Q_PROPERTY(bool radial MEMBER m_radial NOTIFY lookChanged)
    Q_PROPERTY(QVariantList rim MEMBER m_rim NOTIFY lookChanged)
    Q_PROPERTY(qreal rimWidth MEMBER m_rimWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// Cuts the corners inward, as on a plaque.
    Q_PROPERTY(bool notched MEMBER m_notched NOTIFY lookChanged)
    /// Leaves the bottom corners square, for the head of a panel.
    Q_PROPERTY(bool squareBottom MEMBER m_squareBottom NOTIFY lookChanged)
    Q_PROPERTY(bool gloss MEMBER m_gloss NOTIFY lookChanged)
    /// How much of the item's height is a hard shadow below the slab.
    Q_PROPERTY(qreal shadow MEMBER m_shadow NOTIFY lookChanged)
    /// An inner line with notched corners; transparent for none.
    Q_PROPERTY(QColor hairline MEMBER m_hairline NOTIFY lookChanged)
    Q_PROPERTY(qreal hairlineInset MEMBER m_hairlineInset NOTIFY lookChanged)

public:
    explicit Plate(QQuickItem *parent = nullptr);

signals:
    void lookChanged();

private:
    void paint(QPainter &painter) override;
    QPainterPath outline(const QRectF &area, qreal radius) const;
    QBrush fillBrush(const QRectF &area) const;

    QVariantList m_fill;
    QVariantList m_rim;
    QColor m_hairline = Qt::transparent;
    qreal m_rimWidth = 2.5;
    qreal m_radius = 14;
    qreal m_shadow = 0;
    qreal m_hairlineInset = 8;
    bool m_radial = false;
    bool m_notched = false;
    bool m_squareBottom = false;
    bool m_gloss = false;
};
