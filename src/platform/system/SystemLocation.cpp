#include "platform/system/SystemLocation.h"

#include <QGeoPositionInfoSource>

bool SystemLocation::isSupported()
{
    if (m_source)
        return true;
    m_source = QGeoPositionInfoSource::createDefaultSource(this);
    if (!m_source)
        return false;

    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &position) {
        emit updated(position.coordinate().latitude(), position.coordinate().longitude());
    });
    // Qt hands out a source even where no location service runs; only its first error tells.
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, &Location::failed, Qt::QueuedConnection);
    return true;
}

void SystemLocation::startUpdates(Milliseconds interval)
{
    if (!isSupported())
        return;
    m_source->setUpdateInterval(static_cast<int>(interval.count()));
    m_source->startUpdates();
}

void SystemLocation::stopUpdates()
{
    if (m_source)
        m_source->stopUpdates();
}
