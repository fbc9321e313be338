/*
 * Turns elapsed clock time into eased progress, with one timer call for each frame.
 */
#include "platform/Tween.h"

#include <algorithm>

struct Tween::Run
{
    Milliseconds start;
    Milliseconds duration;
    QEasingCurve easing;
    Step step;
    Task finished;
};

Tween::Tween(Clock &clock)
    : m_clock(clock)
    , m_timer(clock)
{}

void Tween::start(Milliseconds duration, const QEasingCurve &easing, Step step, Task finished)
{
    scheduleFrame(
        std::make_shared<Run>(Run{m_clock.elapsed(), duration, easing, std::move(step), std::move(finished)}));
}

void Tween::scheduleFrame(const std::shared_ptr<const Run> &run)
{
    const Milliseconds left = run->start + run->duration - m_clock.elapsed();
    // The last wait is cut to what is left: a run of 40 ms steps at 16, 32 and 40 when the timer
    // is punctual.
    m_timer.start(std::min(left, frame), [this, run] {
        const Milliseconds passed = m_clock.elapsed() - run->start;
        if (passed < run->duration) {
            // Scheduled before the step, so that a step which stops or restarts the tween has the
            // last word.
            scheduleFrame(run);
            run->step(run->easing.valueForProgress(std::chrono::duration<double>(passed) / run->duration));
            return;
        }
        run->step(1);
        if (run->finished)
            run->finished();
    });
}
