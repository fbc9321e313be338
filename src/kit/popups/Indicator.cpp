/*
 * One timer serves both waits: show() starts it for the delay before the panel, and its callback
 * starts it again for the time until close().
 */
#include "kit/popups/Indicator.h"

#include <utility>

IndicatorWin::IndicatorWin(Context &context, QString message)
    : PopWin(context)
    , m_message(std::move(message))
{}

template <typename Win>
Indicator<Win>::Indicator(Context &context, Clock &clock)
    : m_context(context)
    , m_timer(clock)
{}

template <typename Win>
void Indicator<Win>::show(const QString &message)
{
    m_timer.start(appearsAfter, [this, message] {
        if (!m_win)
            m_win = m_context.open<Win>(message);
        // Both limits count from show(): after the first 200 ms, 7800 of the 8000 remain.
        m_timer.start(givesUpAfter - appearsAfter, [this] { close(); });
    });
}

template <typename Win>
void Indicator<Win>::close()
{
    m_timer.stop();
    if (const auto win = std::exchange(m_win, nullptr))
        win->close();
}

template class Indicator<LoadingWin>;
template class Indicator<ReconnectWin>;
