#pragma once

#include "platform/Clock.h"

/// One pending call, single or repeating, that dies with the timer. The call may stop, restart or destroy its timer.
class Timer
{
public:
    explicit Timer(Clock &clock);
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    /// Each start replaces whatever was pending.
    void start(Milliseconds delay, Task task);
    void startRepeating(Milliseconds period, Task task);
    void stop();
    bool isActive() const { return m_ticket.has_value(); }

private:
    void repeatAt(Milliseconds due, Milliseconds period, const std::shared_ptr<Task> &task);

    Clock &m_clock;
    std::optional<Ticket> m_ticket;
};
