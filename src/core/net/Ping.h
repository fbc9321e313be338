#pragma once

#include "platform/Timer.h"

#include <QObject>

struct PingDelays
{
    /// Silence after which a heartbeat is due.
    Milliseconds pingDelay{2000};
    /// Silence after that heartbeat beyond which the user is warned.
    Milliseconds alertDelay{5000};
    /// Silence after that heartbeat beyond which the connection counts as dead.
    Milliseconds timeoutDelay{10'000};
};

/// The watchdog that times the server's silence. Any payload counts as an answer.
class Ping : public QObject
{
    Q_OBJECT

public:
    explicit Ping(Clock &clock, PingDelays delays = {});

    /// Does nothing while it runs.
    void start();
    void stop();
    /// Notes a sign of life.
    void getRespond();

signals:
    void sendPing();
    /// The seconds since the unanswered heartbeat, with one decimal.
    void delayed(const QString &seconds);
    /// The watchdog has given up and stopped.
    void closeConnect();

private:
    void tick();

    Clock &m_clock;
    PingDelays m_delays;
    Timer m_timer;
    Milliseconds m_lastPingTime{};
    bool m_responded = true;
};
