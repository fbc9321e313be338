/*
 * Turns the time left until a fixed end into a pointer frame and a number of seconds. startCount()
 * sets the end, and a repeating timer calls placePointer(), which reads the clock instead of
 * counting ticks, so late ticks add no drift.
 */
#include "screens/room/dice/ShiZhong.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr Milliseconds tick = 200ms;
constexpr Milliseconds shortestCount = 1s;
/// All that the pill has room for.
constexpr std::chrono::seconds mostShown = 999s;

} // namespace

ShiZhong::ShiZhong(Clock &clock)
    : m_clock(clock)
    , m_timer(clock)
{}

void ShiZhong::startCount(Milliseconds left)
{
    m_end = m_clock.elapsed() + left;
    m_reported = false;
    if (left < 0ms) {
        clear();
    } else if (left < shortestCount) {
        timeOver();
    } else {
        // The timer starts first, since placePointer() may end the count at once and has to stop
        // it.
        m_timer.startRepeating(tick, [this] { placePointer(); });
        placePointer();
    }
}

void ShiZhong::timeOver()
{
    runOut();
    if (!std::exchange(m_reported, true))
        emit timeCountOver();
}

void ShiZhong::runOut()
{
    hold();
    show(timeOverFrame, 0);
}

void ShiZhong::clear()
{
    hold();
    show(firstFrame, 0);
}

double ShiZhong::remaining() const
{
    return double(timeOverFrame - m_frame) / (timeOverFrame - firstFrame);
}

QString ShiZhong::seconds() const
{
    return QString::number(m_seconds).rightJustified(2, u'0');
}

void ShiZhong::placePointer()
{
    const Milliseconds left = m_end - m_clock.elapsed();
    // With 3 minutes of betting and 90 s left, 67 frames remain and the pointer stands at 67. Once
    // less than a whole frame is left, here about 1.34 s, the count is over.
    const qint64 framesLeft = m_betTime > 0ms ? left * timeOverFrame / m_betTime : 0;
    if (left < tick || framesLeft == 0) {
        timeOver();
        return;
    }
    // Rounding up keeps the seconds above 0 while counting, so isIdle() stays false even on the
    // first frame.
    show(int(std::max<qint64>(timeOverFrame - framesLeft, firstFrame)),
         int(std::min(std::chrono::ceil<std::chrono::seconds>(left), mostShown).count()));
}

void ShiZhong::show(int frame, int seconds)
{
    if (frame == m_frame && seconds == m_seconds)
        return;
    m_frame = frame;
    m_seconds = seconds;
    emit changed();
}
