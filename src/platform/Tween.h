#pragma once

#include "platform/Timer.h"

#include <QEasingCurve>

/// An animation that has a consequence, and so runs on the clock. What only decorates is left to QML.
class Tween
{
public:
    /// Takes the eased progress, from 0 to 1.
    using Step = std::function<void(double)>;

    static constexpr Milliseconds frame{16};

    explicit Tween(Clock &clock);

    /// Steps once a frame, and with exactly 1 when the duration is over; `finished` follows that last step.
    void start(Milliseconds duration, const QEasingCurve &easing, Step step, Task finished = {});
    /// Stops where it is, without finishing.
    void stop() { m_timer.stop(); }
    bool isRunning() const { return m_timer.isActive(); }

private:
    struct Run;
    void scheduleFrame(const std::shared_ptr<const Run> &run);

    Clock &m_clock;
    Timer m_timer;
};
