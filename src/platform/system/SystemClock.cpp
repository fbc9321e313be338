#include "platform/system/SystemClock.h"

#include <QDateTime>

#include <algorithm>

using namespace std::chrono_literals;

SystemClock::SystemClock()
{
    m_elapsed.start();
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.callOnTimeout([this] { runDueTasks(); });
}

qint64 SystemClock::wallTime() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

Ticket SystemClock::schedule(Milliseconds delay, Task task)
{
    const Ticket ticket = m_tasks.add(elapsed() + std::max(delay, 0ms), std::move(task));
    m_latestSerial = ticket.serial;
    if (m_tasks.next() == ticket)
        wakeForNextTask();
    return ticket;
}

void SystemClock::runDueTasks()
{
    // Tasks scheduled during this turn wait for the next, so that a chain of them cannot starve input and drawing.
    const Milliseconds now = elapsed();
    const quint64 latest = m_latestSerial;
    for (auto next = m_tasks.next(); next && next->due <= now && next->serial <= latest; next = m_tasks.next())
        m_tasks.runNext();
    wakeForNextTask();
}

void SystemClock::wakeForNextTask()
{
    // QTimer counts milliseconds in an int; a longer wait is taken in stages.
    if (const auto next = m_tasks.next())
        m_wakeUp.start(std::clamp<Milliseconds>(next->due - elapsed(), 0ms, 24h));
}
