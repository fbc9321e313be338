/*
 * Paints the dice as the roll has them at the moment. The roll's moved signal and lookChanged only
 * schedule a repaint; paint() then fits the painter to the dish's outline and hands DiePainter the
 * poses, while picture() supplies the faces from a cache.
 */
#include "screens/room/dice/RollingDice.h"

#include "core/model/Vocabulary.h"
#include "kit/graphics/ArtProvider.h"
#include "screens/room/dice/DiePainter.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace {

/// A picture that is turned and slanted keeps its fine lines only if it has pixels to spare.
constexpr double oversampling = 1.4;

} // namespace

RollingDice::RollingDice(QQuickItem *parent)
    : PaintedArt(parent)
{
    connect(this, &RollingDice::lookChanged, this, &QQuickItem::update);
}

void RollingDice::setRoll(DiceRoll *roll)
{
    if (m_roll)
        m_roll->disconnect(this);
    m_roll = roll;
    if (m_roll)
        connect(m_roll, &DiceRoll::moved, this, &QQuickItem::update);
    emit lookChanged();
}

const QImage &RollingDice::picture(int face)
{
    // The size is part of the key, so a new unit or resolution renders afresh. The cache owns the
    // images, and a later insertion may delete the one returned here.
    const int pixels = qCeil(DiePainter::pictureSize * m_unit * resolution().width() * oversampling);
    const std::pair key(face, pixels);
    if (!m_pictures.contains(key))
        m_pictures.insert(key, new QImage(ArtProvider::render(Dice::artName(face), {pixels, pixels})));
    return *m_pictures.object(key);
}

void RollingDice::paint(QPainter &painter)
{
    if (!m_roll)
        return;

    const QRectF dish = m_roll->dish();
    // Seen from the side the dish is 110 wide, so a unit of 1 gives a zoom of 0.6875.
    const double zoom = m_unit * dish.width() / (2 * DiceRoll::dishRadius);
    painter.translate(boundingRect().center() + dish.center() * m_unit);
    painter.scale(zoom, zoom);
    DiePainter dice(painter, float(dish.height() / dish.width()), {m_litColor, m_shadedColor, m_outlineColor},
                    [this](int face) -> const QImage & { return picture(face); });

    const std::array poses{m_roll->pose(0), m_roll->pose(1), m_roll->pose(2)};
    std::array order{0, 1, 2};
    // Farthest first, so that nearer dice cover those behind them.
    std::ranges::sort(order, {}, [&](int die) { return dice.nearness(poses.at(die)); });
    for (const int die : order) {
        if (die < m_announced)
            dice.drawHalo(poses.at(die), m_haloColor);
        else
            dice.drawShadow(poses.at(die));
    }
    // A second pass, so that no shadow or halo falls over a die already drawn.
    for (const int die : order)
        dice.drawDie(poses.at(die), m_roll->face(die));
}
