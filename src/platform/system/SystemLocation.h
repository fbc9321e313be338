#pragma once

#include "platform/Location.h"

class QGeoPositionInfoSource;

class SystemLocation final : public Location
{
public:
    bool isSupported() override;
    /// Qt 6.4 cannot ask in advance; a refusal shows as a failure of the updates.
    bool isPermitted() const override { return true; }
    void startUpdates(Milliseconds interval) override;
    void stopUpdates() override;

private:
    QGeoPositionInfoSource *m_source = nullptr;
};
