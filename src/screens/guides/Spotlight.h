#pragma once

#include "kit/graphics/PaintedArt.h"

#include <QColor>

/// A dim with a glowing hole over some controls of another form, wherever they move.
///
/// It measures them just before each frame that the window draws anyway, so it costs nothing while they are at rest.
class Spotlight : public PaintedArt
{
    Q_OBJECT
    QML_ELEMENT
    /// The object names of a form that shows, and of controls inside it.
    Q_PROPERTY(QString host MEMBER m_host NOTIFY aimChanged)
    Q_PROPERTY(QStringList controls MEMBER m_controls NOTIFY aimChanged)
    Q_PROPERTY(QColor dim MEMBER m_dim NOTIFY lookChanged)
    Q_PROPERTY(QColor glow MEMBER m_glow NOTIFY lookChanged)
    /// In this item's units; empty while none of the controls shows.
    Q_PROPERTY(QRectF hole READ hole NOTIFY holeChanged)

public:
    explicit Spotlight(QQuickItem *parent = nullptr);

    QRectF hole() const { return m_hole; }

signals:
    void aimChanged();
    void lookChanged();
    void holeChanged();

private:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void paint(QPainter &painter) override;
    void follow();
    QRectF measure() const;

    QString m_host;
    QStringList m_controls;
    QColor m_dim;
    QColor m_glow;
    QRectF m_hole;
};
