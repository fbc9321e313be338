#include "support/SilentBus.h"

#include <QFile>

namespace {

constexpr int patience = 60'000;
constexpr char addressVariable[] = "DBUS_SYSTEM_BUS_ADDRESS";

/// Whoever connects may own any name and call anyone.
constexpr char configuration[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
)";

/// The next line that the process writes, without its end.
QByteArray nextLine(QProcess &process)
{
    while (!process.canReadLine() && process.waitForReadyRead(patience)) {
    }
    return process.readLine().trimmed();
}

} // namespace

SilentLocationService::SilentLocationService()
    : m_previousAddress(qgetenv(addressVariable))
{
    QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly)
        || config.write(QString::fromLatin1(configuration).arg(m_folder.filePath(QStringLiteral("bus"))).toUtf8()) < 0)
        return;
    config.close();
    m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                                                QStringLiteral("--config-file=") + config.fileName()});
    const QByteArray address = nextLine(m_bus);
    if (address.isEmpty())
        return;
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
