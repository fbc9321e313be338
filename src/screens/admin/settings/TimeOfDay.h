#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// An hour and a minute, shared by the dialog that owns them and the `TimeWheels` that show and turn them.
class TimeOfDay : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList hours READ hours CONSTANT)
    Q_PROPERTY(QStringList minutes READ minutes CONSTANT)
    Q_PROPERTY(int hour MEMBER m_hour NOTIFY changed)
    Q_PROPERTY(int minute MEMBER m_minute NOTIFY changed)

public:
    QStringList hours() const;
    QStringList minutes() const;

    /// After midnight.
    int seconds() const;
    /// Cut to the minute. A time beyond the day wraps round, so 24:00 is midnight.
    void setSeconds(int seconds);

signals:
    void changed();

private:
    int m_hour = 0;
    int m_minute = 0;
};
