#pragma once

#include "platform/Location.h"
#include "platform/system/ServiceThread.h"

#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace location {
class Finder;
}

/// Finds the position in a thread of its own, started with the first updates, which makes, uses and destroys Qt's
/// position source. Even asking a source what it can do is a call to the location service, which a service that
/// never answers holds up for the bus's 25 s; so the calls only post to the thread, and its answers come back queued.
class SystemLocation final : public Location
{
public:
    /// The system's own source, or the one of Qt's that is named, with its parameters.
    explicit SystemLocation(QString sourceName = {}, QVariantMap parameters = {});
    ~SystemLocation() override;
    Q_DISABLE_COPY_MOVE(SystemLocation)

    /// Whether Qt has such a source here at all. Whether it can find the position shows only once the updates have
    /// started: one that knows no way, as where no location service runs, then fails.
    bool isSupported() override;
    /// Qt 6.4 cannot ask in advance; a refusal shows as a failure of the updates.
    bool isPermitted() const override { return true; }
    void startUpdates(Milliseconds interval) override;
    void stopUpdates() override;

    /// Whether the thread has carried out every call made so far, waiting for it at most until the deadline. Only
    /// tests wait for it.
    bool carriedOut(QDeadlineTimer deadline) const;

private:
    void post(std::function<void(location::Finder &)> call);

    QString m_sourceName;
    QVariantMap m_parameters;
    std::optional<bool> m_supported;
    std::unique_ptr<ServiceThread> m_thread;
    /// Lives in the thread, which destroys it as it ends.
    location::Finder *m_finder = nullptr;
};
