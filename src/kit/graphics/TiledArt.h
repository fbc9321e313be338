#pragma once

#include "kit/graphics/PaintedArt.h"

/// A picture of assets/art repeated from the top-left corner, without seams at any scale.
class TiledArt : public PaintedArt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER m_name NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)

public:
    explicit TiledArt(QQuickItem *parent = nullptr);

signals:
    void lookChanged();

private:
    void paint(QPainter &painter) override;

    QString m_name;
    qreal m_radius = 0;
};
