/*
 * Paints a panel in layers from back to front: shadow, fill, rim, gloss and hairline, of which all
 * but the fill can be left out. The shadow takes its room from the item's height, so the slab is
 * shorter by that much. Shadow, edge and gloss get their shapes from the same outline method, so
 * they follow the plate's corner style together.
 */
#include "kit/graphics/Plate.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr QColor shadowColor(0, 0, 0, 89);
constexpr QColor glossColor(255, 255, 255, 31);
constexpr qreal glossShare = 0.42;
constexpr qreal glossInset = 3;
constexpr qreal hairlineWidth = 1.3;
constexpr qreal hairlineNotch = 9;

QPainterPath notchedRect(const QRectF &area, qreal notch)
{
    // The square that bounds a circle centred on the corner itself. That centre makes the arc bite
    // into the rectangle, where a rounded corner would have its centre inside.
    const auto around = [notch](QPointF corner) {
        return QRectF(corner - QPointF(notch, notch), QSizeF(notch, notch) * 2);
    };
    QPainterPath path({area.left() + notch, area.top()});
    // Angles run anticlockwise from three o'clock: this arc starts left of the corner, on the top
    // edge, and ends below it, on the right edge. arcTo adds the straight line to each arc's start
    // by itself.
    path.arcTo(around(area.topRight()), 180, 90);
    path.arcTo(around(area.bottomRight()), 90, 90);
    path.arcTo(around(area.bottomLeft()), 0, 90);
    path.arcTo(around(area.topLeft()), 270, 90);
    path.closeSubpath();
    return path;
}

QRectF inset(const QRectF &area, qreal margin)
{
    return area.adjusted(margin, margin, -margin, -margin);
}

} // namespace

Plate::Plate(QQuickItem *parent)
    : PaintedArt(parent)
{
    connect(this, &Plate::lookChanged, this, &QQuickItem::update);
}

void Plate::paint(QPainter &painter)
{
    const QRectF slab(0, 0, width(), height() - m_shadow);
    // Keeps opposite corners from overlapping: on a slab of 100 x 40 a radius of 30 becomes 20.
    const qreal radius = std::min({m_radius, slab.width() / 2, slab.height() / 2});
    // Without rim colours the width counts as zero, so the fill and the gloss are not inset for a
    // rim that is not drawn.
    const qreal rimWidth = m_rim.isEmpty() ? 0 : m_rimWidth;

    if (m_shadow > 0)
        painter.fillPath(outline(slab.translated(0, m_shadow), radius), shadowColor);

    // The fill ends under the middle of the rim, so that no seam shows between them.
    const QPainterPath edge = outline(inset(slab, rimWidth / 2), radius - rimWidth / 2);
    painter.fillPath(edge, fillBrush(slab));
    if (rimWidth > 0)
        painter.strokePath(edge,
                           QPen(verticalGradient(slab, m_rim), rimWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));

    if (m_gloss) {
        QRectF gloss = inset(slab, rimWidth + glossInset);
        // Setting the height keeps the top edge, so on a slab 100 high the gloss is a band of 42
        // at the top.
        gloss.setHeight(slab.height() * glossShare);
        painter.fillPath(outline(gloss, std::min(radius - rimWidth - glossInset, gloss.height() / 2)), glossColor);
    }
    if (m_hairline.alpha() > 0)
        painter.strokePath(notchedRect(inset(slab, m_hairlineInset), hairlineNotch), QPen(m_hairline, hairlineWidth));
}

QPainterPath Plate::outline(const QRectF &area, qreal radius) const
{
    if (m_notched)
        return notchedRect(area, radius);
    // A square bottom is a round one that lies beyond the item's edge.
    QPainterPath path;
    path.addRoundedRect(m_squareBottom ? area.adjusted(0, 0, 0, 2 * radius) : area, radius, radius);
    return path;
}

QBrush Plate::fillBrush(const QRectF &area) const
{
    QBrush brush = verticalGradient(area, m_fill);
    // A single colour or none makes a brush without a gradient, which has no stops to carry over.
    if (!m_radial || !brush.gradient())
        return brush;
    // The radius is the distance from the centre to a corner, 50 for an area of 60 x 80, so the
    // first colour sits in the middle and the last is reached just at the corners.
    QRadialGradient gradient(area.center(), QLineF(area.center(), area.topLeft()).length());
    gradient.setStops(brush.gradient()->stops());
    return gradient;
}
