/*
 * Looks up controls of another form by object name in the window's item tree, joins their visible
 * areas into one hole, and paints a dim around it. The measuring runs again after the window's
 * animations have advanced, and only a hole that differs from the last one causes a signal and a
 * repaint.
 */
#include "screens/guides/Spotlight.h"

#include <QPainter>
#include <QQuickWindow>

namespace {

/// Between the controls and the edge of their hole.
constexpr qreal clearance = 4;
constexpr qreal cornerRadius = 16;

/// By the visual tree, since forms and delegates are not their parent items' QObject children.
QQuickItem *findShown(const QQuickItem &scope, const QString &name)
{
    const QList<QQuickItem *> children = scope.childItems();
    for (QQuickItem *child : children) {
        // A hidden item is skipped with all its descendants. Otherwise the search goes depth
        // first, and the first match wins.
        if (!child->isVisible())
            continue;
        if (QQuickItem *found = child->objectName() == name ? child : findShown(*child, name))
            return found;
    }
    return nullptr;
}

/// By its size: an input's bounding rectangle is only that of its text.
QRectF sceneArea(const QQuickItem &item)
{
    return item.mapRectToScene(QRectF(QPointF(), item.size()));
}

/// What scrolling leaves of the item, in the scene.
QRectF shownArea(const QQuickItem &item)
{
    QRectF area = sceneArea(item);
    // Every clipping ancestor cuts the area: a control 100 high with 30 below the edge of its
    // scrolling view keeps 70.
    for (const QQuickItem *outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip())
            area &= sceneArea(*outer);
    }
    return area;
}

} // namespace

Spotlight::Spotlight(QQuickItem *parent)
    : PaintedArt(parent)
{
    connect(this, &Spotlight::aimChanged, this, &Spotlight::follow);
    connect(this, &Spotlight::lookChanged, this, &QQuickItem::update);
    connect(this, &Spotlight::holeChanged, this, &QQuickItem::update);
}

void Spotlight::itemChange(ItemChange change, const ItemChangeData &data)
{
    PaintedArt::itemChange(change, data);
    // The item can enter the same window again, and `UniqueConnection` then prevents a second
    // connection.
    if (change == ItemSceneChange && data.window)
        connect(data.window, &QQuickWindow::afterAnimating, this, &Spotlight::follow, Qt::UniqueConnection);
}

void Spotlight::follow()
{
    if (!window() || !isVisible())
        return;
    if (const QRectF hole = measure(); hole != m_hole) {
        m_hole = hole;
        emit holeChanged();
    }
}

QRectF Spotlight::measure() const
{
    const QQuickItem *host = findShown(*window()->contentItem(), m_host);
    if (!host)
        return {};
    QRectF area;
    // A control that is missing, hidden or scrolled wholly out adds nothing, so the hole spans the
    // rest.
    for (const QString &name : m_controls) {
        if (const QQuickItem *control = findShown(*host, name))
            area |= shownArea(*control);
    }
    if (area.isEmpty())
        return {};
    const QRectF screen = mapRectFromScene(QRectF(QPointF(), window()->size()));
    // A control of 100 x 40 gets a hole of 108 x 48, cut where it would pass the window's edge.
    return mapRectFromScene(area).adjusted(-clearance, -clearance, clearance, clearance) & screen;
}

void Spotlight::paint(QPainter &painter)
{
    painter.fillRect(boundingRect(), m_dim);
    if (m_hole.isEmpty())
        return;

    const auto outline = [&](qreal width, float opacity) {
        QColor color = m_glow;
        color.setAlphaF(opacity);
        painter.setPen(QPen(color, width));
        painter.drawRoundedRect(m_hole, cornerRadius, cornerRadius);
    };
    // Wide faint strokes under narrower, stronger ones make the glow fade outwards. Each is
    // centred on the edge, so its inner half falls inside the hole until the clearing below
    // removes it.
    outline(24, 0.14F);
    outline(16, 0.22F);
    outline(9, 0.5F);

    painter.save();
    // Clear mode makes the pixels transparent whatever the brush's colour. `restore` must come
    // before the last outline, which would otherwise erase too instead of drawing a crisp rim.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(m_hole, cornerRadius, cornerRadius);
    painter.restore();
    outline(3, 1);
}
