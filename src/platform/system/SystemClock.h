#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

/// Real time on Qt's event loop. One timer serves all tasks, which keeps their order exact.
class SystemClock final : public Clock
{
public:
    SystemClock();

    Milliseconds elapsed() const override { return Milliseconds(m_elapsed.elapsed()); }
    qint64 wallTime() const override;
    Ticket schedule(Milliseconds delay, Task task) override;
    void cancel(Ticket ticket) override { m_tasks.remove(ticket); }

private:
    void runDueTasks();
    void wakeForNextTask();

    QElapsedTimer m_elapsed;
    QTimer m_wakeUp;
    TaskQueue m_tasks;
    quint64 m_latestSerial = 0;
};
