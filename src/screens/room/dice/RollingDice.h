#pragma once

#include "kit/graphics/PaintedArt.h"
#include "screens/room/dice/DiceRoll.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QPointer>

/// The three dice of a roll and their shadows. It is square, and its centre is the dial's.
class RollingDice : public PaintedArt
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DiceRoll *roll READ roll WRITE setRoll NOTIFY lookChanged REQUIRED)
    /// The item's units for each of the roll's.
    Q_PROPERTY(double unit MEMBER m_unit NOTIFY lookChanged)
    /// How many dice, from the left, lie in a halo.
    Q_PROPERTY(int announced MEMBER m_announced NOTIFY lookChanged)
    Q_PROPERTY(QColor litColor MEMBER m_litColor NOTIFY lookChanged)
    Q_PROPERTY(QColor shadedColor MEMBER m_shadedColor NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER m_outlineColor NOTIFY lookChanged)
    Q_PROPERTY(QColor haloColor MEMBER m_haloColor NOTIFY lookChanged)

public:
    explicit RollingDice(QQuickItem *parent = nullptr);

    DiceRoll *roll() const { return m_roll; }
    void setRoll(DiceRoll *roll);

signals:
    void lookChanged();

private:
    void paint(QPainter &painter) override;
    const QImage &picture(int face);

    QPointer<DiceRoll> m_roll;
    double m_unit = 1;
    int m_announced = 0;
    QColor m_litColor;
    QColor m_shadedColor;
    QColor m_outlineColor;
    QColor m_haloColor;
    /// By face and size in pixels, with room for the six faces of both the small box and the large one.
    QCache<std::pair<int, int>, QImage> m_pictures{12};
};
