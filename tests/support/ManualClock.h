#pragma once

#include "platform/Clock.h"

/// Time that stands still until the test moves it.
class ManualClock final : public Clock
{
public:
    /// Saturday, 16 March 2024, 20:30 in the tests' time zone (UTC+8).
    static constexpr qint64 defaultStart = 1'710'592'200'000;

    Milliseconds elapsed() const override { return m_now; }
    qint64 wallTime() const override { return m_start + m_now.count(); }
    Ticket schedule(Milliseconds delay, Task task) override;
    void cancel(Ticket ticket) override { m_tasks.remove(ticket); }

    /// Runs every task that falls due, each at its own moment.
    void advance(Milliseconds duration);
    /// Runs what is due now. True when anything was.
    bool runDue();
    /// How long until the next task, if there is one.
    std::optional<Milliseconds> timeToNext() const;
    void setWallTime(qint64 now) { m_start = now - m_now.count(); }

private:
    TaskQueue m_tasks;
    Milliseconds m_now{};
    qint64 m_start = defaultStart;
};
