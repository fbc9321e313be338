#include "platform/system/SystemLocation.h"

#include <QGeoPositionInfoSource>

#include <utility>

namespace location {

/// The thread's side: Qt's source, made at the first call.
class Finder final : public QObject
{
    Q_OBJECT

public:
    Finder(QString sourceName, QVariantMap parameters)
        : m_sourceName(std::move(sourceName))
        , m_parameters(std::move(parameters))
    {}

    void start(Milliseconds interval)
    {
        if (!ready())
            return void(emit failed());
        m_source->setUpdateInterval(static_cast<int>(interval.count()));
        m_source->startUpdates();
    }

    void stop()
    {
        if (m_source)
            m_source->stopUpdates();
    }

signals:
    /// The latitude and the longitude, unnamed because the definition that moc adds to this file names them otherwise.
    void found(double, double);
    void failed();

private:
    /// Whether there is a source that knows a way of finding the position. Either question may wait on the service.
    bool ready()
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
            emit found(position.coordinate().latitude(), position.coordinate().longitude());
        });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this, &Finder::failed);
        return true;
    }

    QString m_sourceName;
    QVariantMap m_parameters;
    QGeoPositionInfoSource *m_source = nullptr;
    bool m_looked = false;
};

} // namespace location

SystemLocation::SystemLocation(QString sourceName, QVariantMap parameters)
    : m_sourceName(std::move(sourceName))
    , m_parameters(std::move(parameters))
{}

SystemLocation::~SystemLocation() = default;

bool SystemLocation::isSupported()
{
    // This reads only the plugins' descriptions, and asks no service.
    if (!m_supported) {
        const QStringList sources = QGeoPositionInfoSource::availableSources();
        m_supported = m_sourceName.isEmpty() ? !sources.isEmpty() : sources.contains(m_sourceName);
    }
    return *m_supported;
}

void SystemLocation::startUpdates(Milliseconds interval)
{
    if (isSupported())
        post([interval](location::Finder &finder) { finder.start(interval); });
}

void SystemLocation::stopUpdates()
{
    if (m_thread)
        post([](location::Finder &finder) { finder.stop(); });
}

bool SystemLocation::carriedOut(QDeadlineTimer deadline) const
{
    return !m_thread || m_thread->carriedOut(deadline);
}

void SystemLocation::post(std::function<void(location::Finder &)> call)
{
    if (!m_thread) {
        auto finder = std::make_unique<location::Finder>(m_sourceName, m_parameters);
        m_finder = finder.get();
        // Across threads, so both come queued, and none comes once this has gone.
        connect(m_finder, &location::Finder::found, this, &Location::updated);
        connect(m_finder, &location::Finder::failed, this, &Location::failed);
        m_thread = std::make_unique<ServiceThread>("location", std::move(finder));
    }
    m_thread->post([finder = m_finder, call = std::move(call)] { call(*finder); });
}

#include "SystemLocation.moc"
