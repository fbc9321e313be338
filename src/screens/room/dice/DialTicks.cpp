/*
 * Paints a dial's lit ticks by turning the painter from one to the next; a new remaining share
 * causes a repaint only when it changes their number.
 */
#include "screens/room/dice/DialTicks.h"

#include <QPainter>

namespace {

constexpr int gaps = 40;
constexpr int lastTicks = 6;

// As in table/dial.svg.
constexpr double dialSize = 208;
constexpr QLineF tick(0, -80, 0, -89);
constexpr double tickWidth = 4.5;

} // namespace

DialTicks::DialTicks(QQuickItem *parent)
    : PaintedArt(parent)
{
    connect(this, &DialTicks::lookChanged, this, &QQuickItem::update);
}

void DialTicks::setRemaining(double remaining)
{
    const int before = litTicks();
    m_remaining = remaining;
    emit remainingChanged();
    if (litTicks() != before)
        update();
}

int DialTicks::litTicks() const
{
    // Forty gaps lie between 41 ticks: 1 lights 41, 0.5 lights 21, and the smallest share above 0
    // still lights one.
    return m_remaining > 0 ? int(m_remaining * gaps) + 1 : 0;
}

void DialTicks::paint(QPainter &painter)
{
    painter.translate(boundingRect().center());
    painter.scale(width() / dialSize, height() / dialSize);
    painter.rotate(-sweep());
    for (int index = 0; index < litTicks(); ++index) {
        painter.setPen(QPen(index < lastTicks ? m_lastColor : m_color, tickWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(tick);
        // Each turn is 2 * 140 / 40 = 7 degrees, from -140 to 140.
        painter.rotate(2 * sweep() / gaps);
    }
}
