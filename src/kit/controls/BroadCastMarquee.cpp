/*
 * Moves a line of text across a strip by a fixed step per timer tick and signals each new
 * position. A change of text, width or direction parks the text at the right edge, measures it and
 * starts the timer only if there is something to show. Once the text has passed one side, it
 * enters again from the other.
 */
#include "kit/controls/BroadCastMarquee.h"

#include "core/bus/ChannelOwner.h"

#include <QFontMetricsF>

namespace {
constexpr qreal step = 2;
constexpr qreal gap = 20;
constexpr int defaultFontSize = 12;
constexpr int linePadding = 8;
} // namespace

BroadCastMarquee::BroadCastMarquee(Clock &clock, ChannelOwner &owner)
    : m_timer(clock)
{
    m_font.setPixelSize(defaultFontSize);
    // With this object as the context, the connection ends when the marquee is destroyed.
    connect(&owner, &ChannelOwner::removedFromScreen, this, [this] { m_timer.stop(); });
}

void BroadCastMarquee::setBroadCastText(const QString &text)
{
    // Keeps the text on one line: "a\r\nb" becomes "a b".
    m_text = QString(text).remove(u'\r').replace(u'\n', u' ');
    emit textChanged();
    restart();
}

void BroadCastMarquee::setWidth(qreal width)
{
    m_width = width;
    restart();
}

void BroadCastMarquee::setDirection(const QString &direction)
{
    setScrollDirection(direction);
    restart();
}

void BroadCastMarquee::setScrollDirection(const QString &direction)
{
    m_leftward = direction.compare(u"left", Qt::CaseInsensitive) == 0;
}

void BroadCastMarquee::setBroadCastDeplay(Milliseconds period)
{
    m_period = period;
    // Only a running text needs the timer started anew; a parked one takes up the period at its
    // next restart.
    if (m_timer.isActive())
        run();
}

void BroadCastMarquee::stopMoveBroadcast()
{
    m_timer.stop();
    moveTo(m_width);
}

void BroadCastMarquee::setFontSize(int size)
{
    m_font.setPixelSize(size);
    m_height = size + linePadding;
    emit formatChanged();
}

void BroadCastMarquee::setFontFamily(const QString &family)
{
    m_font.setFamily(family);
    emit formatChanged();
}

void BroadCastMarquee::setColor(const QColor &color)
{
    m_color = color;
    emit formatChanged();
}

void BroadCastMarquee::setFontWeight(bool bold)
{
    m_font.setBold(bold);
    emit formatChanged();
}

void BroadCastMarquee::restart()
{
    stopMoveBroadcast();
    // The text is measured only here, with the font set at this moment, so the font should be set
    // before the text.
    const qreal textWidth = m_text.isEmpty() ? 0 : QFontMetricsF(m_font).horizontalAdvance(m_text);
    m_span = textWidth + gap;
    if (textWidth > 0)
        run();
}

void BroadCastMarquee::run()
{
    m_timer.startRepeating(m_period, [this] { tick(); });
}

void BroadCastMarquee::tick()
{
    // With a width of 640 and a text of 100, the span is 120: leftward, x falls from 640 to -120
    // in 380 ticks, and the next tick puts it back at 640.
    if (m_leftward)
        moveTo(m_x <= -m_span ? m_width : m_x - step);
    else
        moveTo(m_x > m_width ? -m_span : m_x + step);
}

void BroadCastMarquee::moveTo(qreal x)
{
    m_x = x;
    emit moved();
}
