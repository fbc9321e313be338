/*
 * Checks once a second how long the server has been silent, sends one heartbeat, then warns or
 * gives up unless a sign of life resets the cycle.
 */
#include "core/net/Ping.h"

using namespace std::chrono_literals;

Ping::Ping(Clock &clock, PingDelays delays)
    : m_clock(clock)
    , m_delays(delays)
    , m_timer(clock)
{}

void Ping::start()
{
    if (m_timer.isActive())
        return;
    m_lastPingTime = m_clock.elapsed();
    m_timer.startRepeating(1s, [this] { tick(); });
}

void Ping::stop()
{
    m_timer.stop();
}

void Ping::getRespond()
{
    m_responded = true;
    m_lastPingTime = m_clock.elapsed();
}

void Ping::tick()
{
    const Milliseconds silence = m_clock.elapsed() - m_lastPingTime;
    if (silence < m_delays.pingDelay)
        return;

    if (m_responded) {
        // From here the silence counts from the heartbeat: with the default delays, a tick 6 s
        // later warns and one 11 s later gives up.
        m_lastPingTime = m_clock.elapsed();
        m_responded = false;
        emit sendPing();
    } else if (silence > m_delays.timeoutDelay) {
        stop();
        emit closeConnect();
    } else if (silence > m_delays.alertDelay) {
        emit delayed(QString::number(std::chrono::duration<double>(silence).count(), 'f', 1));
    }
}
