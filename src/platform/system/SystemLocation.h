#pragma once

#include "platform/Location.h"

#include <QVariantMap>

class QGeoPositionInfoSource;

class SystemLocation final : public Location
{
public:
    /// The system's own source, or the one of Qt's that is named, with its parameters.
    explicit SystemLocation(QString sourceName = {}, QVariantMap parameters = {});

    /// False also for a source that knows no way of finding the position, as where no location service runs.
    bool isSupported() override;
    /// Qt 6.4 cannot ask in advance; a refusal shows as a failure of the updates.
    bool isPermitted() const override { return true; }
    void startUpdates(Milliseconds interval) override;
    void stopUpdates() override;

private:
    QString m_sourceName;
    QVariantMap m_parameters;
    QGeoPositionInfoSource *m_source = nullptr;
    bool m_looked = false;
};
