#pragma once

#include <QObject>

class Location;
class SysCapUtil;
class UserInfoWorker;

/// Looks the device's position up once, and starts the heartbeat as soon as it has one or knows that none will come.
class LocationLookup final : public QObject
{
public:
    LocationLookup(Location &location, SysCapUtil &sysCap, UserInfoWorker &heartbeat);

private:
    void followPermission();
    void finish();

    Location &m_location;
    UserInfoWorker &m_heartbeat;
};
