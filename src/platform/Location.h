/*
 * An interface to the device's position: updates are requested at an interval, and positions,
 * permission changes and failure arrive as signals.
 */
#pragma once

#include "platform/Clock.h"

#include <QObject>

class Location : public QObject
{
    Q_OBJECT

public:
    virtual bool isSupported() = 0;
    virtual bool isPermitted() const = 0;
    virtual void startUpdates(Milliseconds interval) = 0;
    virtual void stopUpdates() = 0;

signals:
    void updated(double latitude, double longitude);
    void permissionChanged();
    /// The service turned out not to work.
    void failed();
};
