#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// A system bus of the test's own, on which a service owns the name of the system's location service and never
/// answers: each call to it waits until the caller gives up, 25 s later in Qt, or until the service goes. While it
/// lives, this process's system bus is that one.
class SilentLocationService
{
public:
    SilentLocationService();
    ~SilentLocationService();
    Q_DISABLE_COPY_MOVE(SilentLocationService)

    /// Whether the bus runs and the service owns its name.
    bool ready() const { return m_ready; }
    /// Whether a call has reached the service, waiting for one a minute at most.
    bool wasAsked();
    /// Ends the service, and the bus answers each call that waits for it with an error.
    void leave();

private:
    QTemporaryDir m_folder;
    QProcess m_bus;
    QProcess m_service;
    QByteArray m_previousAddress;
    bool m_ready = false;
};
