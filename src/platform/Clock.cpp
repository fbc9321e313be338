/*
 * Sorts tasks by due time and then by serial, and lets a scoped clock silence its own tasks
 * through a shared flag.
 */
#include "platform/Clock.h"

Ticket TaskQueue::add(Milliseconds due, Task task)
{
    const Ticket ticket{due, ++m_serial};
    m_tasks.emplace(ticket, std::move(task));
    return ticket;
}

void TaskQueue::remove(Ticket ticket)
{
    // Extracted first: what the task holds may cancel further tasks as it dies.
    const auto removed = m_tasks.extract(ticket);
}

std::optional<Ticket> TaskQueue::next() const
{
    if (m_tasks.empty())
        return std::nullopt;
    return m_tasks.begin()->first;
}

void TaskQueue::runNext()
{
    // Taken out before it runs, so the task may change the queue. The queue must not be empty.
    m_tasks.extract(m_tasks.begin()).mapped()();
}

ScopedClock::ScopedClock(Clock &clock)
    : m_clock(clock)
{}

ScopedClock::~ScopedClock()
{
    halt();
}

void ScopedClock::halt()
{
    *m_running = false;
}

Ticket ScopedClock::schedule(Milliseconds delay, Task task)
{
    // Sharing the flag lets a task check it after this clock has gone.
    return m_clock.schedule(delay, [running = m_running, task = std::move(task)] {
        if (*running)
            task();
    });
}
