#pragma once

#include "platform/Timer.h"

#include <QObject>

class Location;
class SysCapUtil;
class UserInfoWorker;

/// Looks the device's position up once, and starts the heartbeat as soon as it has one or knows that none will come.
/// A service that says nothing holds the heartbeat back for `patience` at most; a position that comes later is still
/// taken, and the heartbeats after it carry it.
class LocationLookup final : public QObject
{
public:
    static constexpr Milliseconds patience{10'000};

    LocationLookup(Location &location, SysCapUtil &sysCap, UserInfoWorker &heartbeat, Clock &clock);

private:
    void followPermission();
    void finish();

    Location &m_location;
    UserInfoWorker &m_heartbeat;
    Timer m_patience;
};
