/*
 * Keeps time as a number that moves only in `advance`, which steps from one due task to the next
 * and sets the time to each task's own before running it.
 */
#include "support/ManualClock.h"

#include <algorithm>

using namespace std::chrono_literals;

Ticket ManualClock::schedule(Milliseconds delay, Task task)
{
    return m_tasks.add(m_now + std::max(delay, 0ms), std::move(task));
}

void ManualClock::advance(Milliseconds duration)
{
    const Milliseconds end = m_now + duration;
    // The queue is asked anew after each task, as a task may schedule another that is due before
    // `end`.
    for (auto next = m_tasks.next(); next && next->due <= end; next = m_tasks.next()) {
        m_now = next->due;
        m_tasks.runNext();
    }
    m_now = end;
}

bool ManualClock::runDue()
{
    const bool due = timeToNext() == 0ms;
    advance(0ms);
    return due;
}

std::optional<Milliseconds> ManualClock::timeToNext() const
{
    const auto next = m_tasks.next();
    return next ? std::optional(next->due - m_now) : std::nullopt;
}
