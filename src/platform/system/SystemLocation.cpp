#include "platform/system/SystemLocation.h"

#include <QGeoPositionInfoSource>

#include <utility>

SystemLocation::SystemLocation(QString sourceName, QVariantMap parameters)
    : m_sourceName(std::move(sourceName))
    , m_parameters(std::move(parameters))
{}

bool SystemLocation::isSupported()
{
    if (std::exchange(m_looked, true))
        return m_source != nullptr;
    m_source = m_sourceName.isEmpty() ? QGeoPositionInfoSource::createDefaultSource(m_parameters, this)
                                      : QGeoPositionInfoSource::createSource(m_sourceName, m_parameters, this);
    if (!m_source)
        return false;
    // Qt hands out a source even where no location service runs. It then has no methods, and would never answer.
    if (m_source->supportedPositioningMethods() == QGeoPositionInfoSource::NoPositioningMethods) {
        delete std::exchange(m_source, nullptr);
        return false;
    }

    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo &position) {
        emit updated(position.coordinate().latitude(), position.coordinate().longitude());
    });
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
