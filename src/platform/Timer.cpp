#include "platform/Timer.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

Timer::Timer(Clock &clock)
    : m_clock(clock)
{}

Timer::~Timer()
{
    stop();
}

void Timer::start(Milliseconds delay, Task task)
{
    stop();
    m_ticket = m_clock.schedule(delay, [this, task = std::move(task)] {
        m_ticket.reset();
        task();
    });
}

void Timer::startRepeating(Milliseconds period, Task task)
{
    period = std::max(period, 1ms);
    repeatAt(m_clock.elapsed() + period, period, std::make_shared<Task>(std::move(task)));
}

void Timer::stop()
{
    if (const auto ticket = std::exchange(m_ticket, std::nullopt))
        m_clock.cancel(*ticket);
}

void Timer::repeatAt(Milliseconds due, Milliseconds period, const std::shared_ptr<Task> &task)
{
    start(due - m_clock.elapsed(), [this, due, period, task] {
        // Counted from when the tick was due, so lateness does not add up; ticks missed in a stall are skipped.
        const auto missed = (m_clock.elapsed() - due) / period;
        repeatAt(due + (missed + 1) * period, period, task);
        (*task)();
    });
}
