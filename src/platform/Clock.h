#pragma once

#include <QtGlobal>

#include <chrono>
#include <compare>
#include <functional>
#include <map>
#include <memory>
#include <optional>

using Milliseconds = std::chrono::milliseconds;
using Task = std::function<void()>;

/// Names one scheduled task. Tickets sort in the order in which their tasks run.
struct Ticket
{
    Milliseconds due{};
    quint64 serial = 0;

    auto operator<=>(const Ticket &) const = default;
};

/// The only source of time. Tests move it by hand.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Monotonic time since an arbitrary start.
    virtual Milliseconds elapsed() const = 0;
    /// Milliseconds since the Unix epoch.
    virtual qint64 wallTime() const = 0;

    /// Runs the task once, never inside this call. Tasks due at the same moment run in the order scheduled.
    virtual Ticket schedule(Milliseconds delay, Task task) = 0;
    virtual void cancel(Ticket ticket) = 0;
};

/// The pending tasks of a clock, earliest first.
class TaskQueue
{
public:
    Ticket add(Milliseconds due, Task task);
    void remove(Ticket ticket);
    std::optional<Ticket> next() const;
    void runNext();

private:
    std::map<Ticket, Task> m_tasks;
    quint64 m_serial = 0;
};

/// A clock tied to an owner: once it is halted or destroyed, nothing that was scheduled through it runs.
class ScopedClock final : public Clock
{
public:
    explicit ScopedClock(Clock &clock);
    ~ScopedClock() override;
    Q_DISABLE_COPY_MOVE(ScopedClock)

    void halt();

    Milliseconds elapsed() const override { return m_clock.elapsed(); }
    qint64 wallTime() const override { return m_clock.wallTime(); }
    Ticket schedule(Milliseconds delay, Task task) override;
    void cancel(Ticket ticket) override { m_clock.cancel(ticket); }

private:
    Clock &m_clock;
    std::shared_ptr<bool> m_running = std::make_shared<bool>(true);
};
