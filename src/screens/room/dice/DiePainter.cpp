#include "screens/room/dice/DiePainter.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

/// A face of a die and the directions in which its picture runs.
struct DiePainter::Side
{
    int face;
    QVector3D right;
    QVector3D down;

    QVector3D normal() const { return QVector3D::crossProduct(down, right); }
};

namespace {

/// A die is this smaller, sharp cube, padded all round by the radius of its edges.
constexpr float core = RollClip::halfEdge - RollClip::edgeRadius;
constexpr QVector3D toLight(-0.36F, -0.26F, 0.896F);
constexpr std::array<QVector3D, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

constexpr double outlineWidth = 0.7;
/// A side seen at a flatter angle than this is a sliver of the rounded edge.
constexpr float leastFacing = 0.06F;

QColor mix(const QColor &from, const QColor &to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

/// The outline of the turned core as `flatten` maps it, padded by `radius`: its farthest point in every direction.
template <typename Flatten>
QPolygonF outline(const QQuaternion &turn, double radius, Flatten flatten)
{
    constexpr int directions = 48;
    std::array<QPointF, axes.size()> halfEdges;
    std::ranges::transform(axes, halfEdges.begin(), [&](const QVector3D &axis) { return flatten(turn * axis * core); });

    QPolygonF points;
    points.reserve(directions);
    for (int index = 0; index < directions; ++index) {
        const double angle = 2 * std::numbers::pi * (index + 0.5) / directions;
        const QPointF direction(std::cos(angle), std::sin(angle));
        QPointF point = direction * radius;
        for (const QPointF &edge : halfEdges)
            point += QPointF::dotProduct(edge, direction) < 0 ? -edge : edge;
        points.append(point);
    }
    return points;
}

} // namespace

DiePainter::DiePainter(QPainter &painter, float flattening, const Colors &colors, Pictures pictures)
    : m_painter(painter)
    , m_toEye(0, -std::sqrt(1 - flattening * flattening), flattening)
    , m_colors(colors)
    , m_pictures(std::move(pictures))
{
    m_painter.setPen(Qt::NoPen);
    // Smooth edges cost several times as much, and only silhouettes and halos have the contrast to need them.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

QPointF DiePainter::project(const QVector3D &point) const
{
    return {point.x(), point.z() * m_toEye.y() - point.y() * m_toEye.z()};
}

QColor DiePainter::ivory(const QVector3D &normal) const
{
    const float light = (QVector3D::dotProduct(normal.normalized(), toLight) + 0.5F) / 1.4F;
    return mix(m_colors.shaded, m_colors.lit, std::clamp(light, 0.F, 1.F));
}

void DiePainter::fillFootprint(const DiePose &pose, float margin, const QColor &color)
{
    QPolygonF footprint =
        outline(pose.turn, RollClip::edgeRadius + margin, [](const QVector3D &point) { return point.toPointF(); });
    for (QPointF &point : footprint)
        point = project({pose.centre.x() + float(point.x()), pose.centre.y() + float(point.y()), 0});
    m_painter.setBrush(color);
    m_painter.drawConvexPolygon(footprint);
}

void DiePainter::drawShadow(const DiePose &pose)
{
    // It slides away from the light and pales as the die rises.
    const DiePose cast{pose.centre + QVector3D(0.14F, -0.06F, 0) * pose.centre.z(), pose.turn};
    const QColor shade = withAlpha(Qt::black, std::min(0.17F, 0.17F * RollClip::halfEdge / pose.centre.z()));
    for (const float margin : {3.6F, 1.8F, 0.F})
        fillFootprint(cast, margin, shade);
}

void DiePainter::drawHalo(const DiePose &pose, const QColor &color)
{
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto &[margin, alpha] : {std::pair{8.F, 0.14F}, {5.5F, 0.25F}, {3.F, 0.85F}})
        fillFootprint(pose, margin, withAlpha(color, alpha));
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

void DiePainter::drawDie(const DiePose &pose, int topFace)
{
    const QPointF centre = project(pose.centre);
    const auto silhouette = [&](double radius) {
        return outline(pose.turn, radius, [this](const QVector3D &point) { return project(point); }).translated(centre);
    };
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setBrush(m_colors.outline);
    m_painter.drawConvexPolygon(silhouette(RollClip::edgeRadius + outlineWidth));

    // What the sides leave uncovered is the rounded edges, which catch the light at the top.
    const QPointF reach = QPointF(0.5, 1.3) * RollClip::halfEdge;
    QLinearGradient edges(centre - reach, centre + reach);
    edges.setStops({{0, mix(m_colors.shaded, m_colors.lit, 0.7F)}, {0.45, m_colors.lit}, {1, m_colors.shaded}});
    m_painter.setBrush(edges);
    m_painter.drawConvexPolygon(silhouette(RollClip::edgeRadius));
    m_painter.setRenderHint(QPainter::Antialiasing, false);

    // Opposite faces add up to seven, so the three pairs go by their smaller faces.
    const int front = std::min(topFace, 7 - topFace) % 3 + 1;
    const int flank = front % 3 + 1;
    const QVector3D x = pose.turn * axes[0];
    const QVector3D y = pose.turn * axes[1];
    const QVector3D z = pose.turn * axes[2];
    for (const Side &side : {Side{topFace, x, -y}, Side{7 - topFace, x, y}, Side{front, x, -z}, Side{7 - front, -x, -z},
                             Side{flank, y, -z}, Side{7 - flank, -y, -z}}) {
        if (QVector3D::dotProduct(side.normal(), m_toEye) > leastFacing)
            drawSide(side, pose.centre);
    }
}

void DiePainter::drawSide(const Side &side, const QVector3D &centre)
{
    const QVector3D normal = side.normal();
    const QPointF right = project(side.right);
    const QPointF down = project(side.down);
    const QTransform floor = m_painter.transform();
    const auto enterPlane = [&](float depth) {
        const QPointF origin = project(centre + normal * depth);
        m_painter.setTransform(QTransform(right.x(), right.y(), down.x(), down.y(), origin.x(), origin.y()) * floor);
    };

    // Slices through the rounded edge, each fainter and wider than the one above it, blend the side into the edges.
    const QColor color = ivory(normal);
    for (const auto &[angle, alpha] : {std::pair{0.74F, 0.35F}, {0.56F, 0.5F}, {0.36F, 1.F}}) {
        const float bulge = RollClip::edgeRadius * std::sin(angle);
        const float half = core + bulge;
        enterPlane(core + RollClip::edgeRadius * std::cos(angle));
        m_painter.setBrush(withAlpha(color, alpha));
        m_painter.drawRoundedRect(QRectF(-half, -half, 2 * half, 2 * half), bulge + 2, bulge + 2);
    }

    // The pictures of the upright sides are muted, so that only the top reads as the result.
    m_painter.setOpacity(std::lerp(0.6F, 1.F, std::clamp(normal.z(), 0.F, 1.F)));
    m_painter.drawImage(QRectF(-pictureSize / 2, -pictureSize / 2, pictureSize, pictureSize), m_pictures(side.face));
    m_painter.setOpacity(1);
    m_painter.setTransform(floor);
}
