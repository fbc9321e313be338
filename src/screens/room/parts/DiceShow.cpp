/*
 * Turns up the first three faces one by one, the later two 300 ms apart: reveal() publishes a
 * longer prefix and books its own next call.
 */
#include "screens/room/parts/DiceShow.h"

using namespace std::chrono_literals;

namespace {
constexpr int diceCount = 3;
constexpr Milliseconds revealGap = 300ms;
} // namespace

DiceShow::DiceShow(Clock &clock)
    : m_timer(clock)
{}

void DiceShow::show(const QList<int> &faces)
{
    if (faces.size() >= diceCount)
        reveal(faces, 1);
}

void DiceShow::clear()
{
    // Otherwise a pending reveal would fill the list again.
    m_timer.stop();
    m_faces.clear();
    emit facesChanged();
}

void DiceShow::reveal(const QList<int> &faces, int count)
{
    m_faces = faces.first(count);
    emit facesChanged();
    if (count < diceCount)
        m_timer.start(revealGap, [this, faces, count] { reveal(faces, count + 1); });
}
