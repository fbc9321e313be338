#pragma once

#include "platform/Timer.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The countdown clock of the dice box: a pointer that crosses the dial in 134 frames, however long betting lasts.
class ShiZhong : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the dice box")
    /// How much of the dial the pointer has still to cross, from 1 down to 0.
    Q_PROPERTY(double remaining READ remaining NOTIFY changed)
    Q_PROPERTY(QString seconds READ seconds NOTIFY changed)
    /// Neither counting nor run out.
    Q_PROPERTY(bool idle READ isIdle NOTIFY changed)

public:
    static constexpr int firstFrame = 1;
    static constexpr int timeOverFrame = 134;

    explicit ShiZhong(Clock &clock);

    void setBetTime(Milliseconds betTime) { m_betTime = betTime; }
    /// A negative time leaves the clock idle.
    void startCount(Milliseconds left);
    /// Reports once for each count.
    void timeOver();
    /// Puts the pointer at its end without a report.
    void runOut();
    void clear();
    void hold() { m_timer.stop(); }

    int frame() const { return m_frame; }
    double remaining() const;
    QString seconds() const;
    bool isIdle() const { return m_frame == firstFrame && m_seconds == 0; }

signals:
    void changed();
    void timeCountOver();

private:
    void placePointer();
    void show(int frame, int seconds);

    Clock &m_clock;
    Timer m_timer;
    Milliseconds m_betTime = std::chrono::minutes(3);
    Milliseconds m_end{};
    int m_frame = firstFrame;
    int m_seconds = 0;
    bool m_reported = false;
};
