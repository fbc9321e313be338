#pragma once

#include "screens/room/dice/RollClip.h"

#include <QColor>
#include <QPolygonF>

#include <functional>

class QImage;
class QPainter;

/// Draws rounded cubes in parallel projection, lit from above. The painter's origin is the centre of the floor.
class DiePainter
{
public:
    /// Ivory facing the light and turned away from it, and the line around a die.
    struct Colors
    {
        QColor lit;
        QColor shaded;
        QColor outline;
    };
    using Pictures = std::function<const QImage &(int face)>;

    static constexpr float pictureSize = 1.7F * RollClip::halfEdge;

    /// `flattening` is how high a circle on the floor looks against its width: 1 from straight above.
    DiePainter(QPainter &painter, float flattening, const Colors &colors, Pictures pictures);

    void drawShadow(const DiePose &pose);
    void drawHalo(const DiePose &pose, const QColor &color);
    void drawDie(const DiePose &pose, int topFace);
    /// Larger for what is closer to the eye.
    float nearness(const DiePose &pose) const { return QVector3D::dotProduct(pose.centre, m_toEye); }

private:
    struct Side;

    QPointF project(const QVector3D &point) const;
    QColor ivory(const QVector3D &normal) const;
    void fillFootprint(const DiePose &pose, float margin, const QColor &color);
    void drawSide(const Side &side, const QVector3D &centre);

    QPainter &m_painter;
    QVector3D m_toEye;
    Colors m_colors;
    Pictures m_pictures;
};
