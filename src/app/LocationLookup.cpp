/*
 * Holds the heartbeat back until the position is known, refused, failed or overdue. Several of
 * these can happen in one lookup, so `start()` on the heartbeat may be called more than once. The
 * first update or failure ends the lookup for good.
 */
#include "app/LocationLookup.h"

#include "core/store/SysCapUtil.h"
#include "core/web/UserInfoWorker.h"
#include "platform/Location.h"

#include <cmath>

using namespace std::chrono_literals;

namespace {
constexpr Milliseconds updateInterval = 60s;
} // namespace

LocationLookup::LocationLookup(Location &location, SysCapUtil &sysCap, UserInfoWorker &heartbeat, Clock &clock)
    : m_location(location)
    , m_heartbeat(heartbeat)
    , m_patience(clock)
{
    if (!location.isSupported()) {
        heartbeat.start();
        return;
    }
    m_patience.start(patience, [this] { m_heartbeat.start(); });
    connect(&location, &Location::permissionChanged, this, &LocationLookup::followPermission);
    connect(&location, &Location::failed, this, &LocationLookup::finish);
    connect(&location, &Location::updated, this, [this, &sysCap](double latitude, double longitude) {
        // An update without a latitude sets no position but still ends the lookup.
        if (!std::isnan(latitude))
            sysCap.setPosition(latitude, longitude);
        finish();
    });
    followPermission();
}

void LocationLookup::followPermission()
{
    // A refusal starts the heartbeat but keeps the connections, so a permission granted later
    // still starts the updates.
    if (m_location.isPermitted())
        m_location.startUpdates(updateInterval);
    else
        m_heartbeat.start();
}

void LocationLookup::finish()
{
    m_patience.stop();
    // Disconnected before the updates stop, so nothing the service signals while stopping comes
    // back here.
    m_location.disconnect(this);
    m_location.stopUpdates();
    m_heartbeat.start();
}
