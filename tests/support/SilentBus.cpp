/*
 * Starts a D-Bus daemon on a socket in a temporary folder, points this process at it through the
 * environment, then starts the service as a second process. Both report on their standard output,
 * which is read line by line. A system bus connection opened earlier keeps its old bus, so this
 * object has to come first.
 */
#include "support/SilentBus.h"

namespace {

constexpr int patience = 60'000;
constexpr char addressVariable[] = "DBUS_SYSTEM_BUS_ADDRESS";

/// The next line that the process writes, without its end.
QByteArray nextLine(QProcess &process)
{
    // The minute starts anew with each piece of output. After a time-out or the end of the
    // process, the result is whatever has come, perhaps nothing.
    while (!process.canReadLine() && process.waitForReadyRead(patience)) {
    }
    return process.readLine().trimmed();
}

} // namespace

SilentLocationService::SilentLocationService()
    : m_previousAddress(qgetenv(addressVariable))
{
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                 QStringLiteral("--config-file=" MARIVEND_SILENT_BUS_CONFIG),
                 QStringLiteral("--address=unix:path=") + m_folder.filePath(QStringLiteral("bus"))});
    const QByteArray address = nextLine(m_bus);
    if (address.isEmpty())
        return;
    // Set before the service starts, since a child process inherits the environment.
    qputenv(addressVariable, address);

    m_service.start(QStringLiteral(MARIVEND_SILENT_SERVICE), {QStringLiteral("org.freedesktop.GeoClue2")});
    m_ready = nextLine(m_service) == "ready";
}

SilentLocationService::~SilentLocationService()
{
    leave();
    m_bus.kill();
    m_bus.waitForFinished(patience);
    if (m_previousAddress.isNull())
        qunsetenv(addressVariable);
    else
        qputenv(addressVariable, m_previousAddress);
}

bool SilentLocationService::wasAsked()
{
    return nextLine(m_service).startsWith("asked ");
}

void SilentLocationService::leave()
{
    m_service.kill();
    m_service.waitForFinished(patience);
}
