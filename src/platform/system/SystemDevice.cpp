/*
 * Answers questions about the application and the machine through Qt, and signals when the
 * application is suspended and when it comes back. The screen saver takes more than one step:
 * keepScreenAwake records the wish, and syncScreenSaver brings the session bus in line with it by
 * asynchronous calls, with no second Inhibit while one awaits its answer.
 */
#include "platform/system/SystemDevice.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInterface>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QDBusPendingCall callScreenSaver(const QString &method, const QVariantList &arguments)
{
    const QString service = u"org.freedesktop.ScreenSaver"_s;
    auto message = QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

SystemDevice::SystemDevice()
{
    // Inactive and Hidden go unreported. The exchange lets each signal through once per change, so
    // an Active that follows no suspension, as at start-up, emits nothing.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended && !std::exchange(m_suspended, true))
            emit deactivated();
        else if (state == Qt::ApplicationActive && std::exchange(m_suspended, false))
            emit activated();
    });
}

QString SystemDevice::applicationVersion() const
{
    return QCoreApplication::applicationVersion();
}

QString SystemDevice::platformCode() const
{
#if defined(Q_OS_ANDROID)
    return u"AND"_s;
#elif defined(Q_OS_IOS)
    return u"IOS"_s;
#elif defined(Q_OS_MACOS)
    return u"MAC"_s;
#elif defined(Q_OS_WIN)
    return u"WIN"_s;
#elif defined(Q_OS_QNX)
    return u"QNX"_s;
#else
    return u"LNX"_s;
#endif
}

QString SystemDevice::systemName() const
{
    return QSysInfo::prettyProductName();
}

QStringList SystemDevice::hardwareAddresses() const
{
    // The loopback interface reports an address of zeros, which is the same on every device.
    QStringList addresses;
    // Each interface keeps its place in the list, the loopback one as an empty string.
    for (const QNetworkInterface &adapter : QNetworkInterface::allInterfaces())
        addresses.append(adapter.flags().testFlag(QNetworkInterface::IsLoopBack) ? QString()
                                                                                 : adapter.hardwareAddress());
    return addresses;
}

void SystemDevice::keepScreenAwake(bool awake)
{
    m_wantsAwake = awake;
    syncScreenSaver();
}

void SystemDevice::syncScreenSaver()
{
    // The wish can change while an Inhibit is under way; its answer looks again.
    if (m_inhibitPending || m_wantsAwake == m_inhibitCookie.has_value())
        return;
    // The cookie is given up without waiting for the answer to UnInhibit, so a later wish starts a
    // fresh Inhibit.
    if (const auto cookie = std::exchange(m_inhibitCookie, std::nullopt)) {
        callScreenSaver(u"UnInhibit"_s, {*cookie});
        return;
    }

    m_inhibitPending = true;
    const QVariantList arguments{QCoreApplication::applicationName(), u"A room is on screen"_s};
    auto *watcher = new QDBusPendingCallWatcher(callScreenSaver(u"Inhibit"_s, arguments), this);
    // If the wish is withdrawn while Inhibit is under way, its answer stores the cookie, and
    // syncScreenSaver then finds a cookie nobody wants and sends UnInhibit. A failed Inhibit does
    // not look again, since with the wish unchanged it would repeat the call without end; the next
    // keepScreenAwake tries anew.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        const QDBusPendingReply<uint> reply = *watcher;
        watcher->deleteLater();
        m_inhibitPending = false;
        if (reply.isValid()) {
            m_inhibitCookie = reply.value();
            syncScreenSaver();
        }
    });
}

void SystemDevice::openUrl(const QUrl &url)
{
    if (!url.isEmpty())
        QDesktopServices::openUrl(url);
}

void SystemDevice::exit()
{
    QCoreApplication::quit();
}
