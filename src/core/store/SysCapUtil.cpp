/*
 * Gathers what identifies the device, the installation and the user. Version and platform are
 * asked of the device at each call, while the two identities are made at the first request and
 * then come from the local store, so clearing the store can change them.
 */
#include "core/store/SysCapUtil.h"

#include "core/model/Session.h"
#include "core/store/CookieUtil.h"
#include "core/util/MD5.h"
#include "core/util/NumberUtil.h"
#include "platform/Device.h"
#include "platform/Random.h"

#include <QHash>

using namespace Qt::StringLiterals;

SysCapUtil::SysCapUtil(Device &device, Random &random, CookieUtil &store, const LoginInfo &loginInfo)
    : m_device(device)
    , m_random(random)
    , m_store(store)
    , m_loginInfo(loginInfo)
{}

QString SysCapUtil::version() const
{
    return m_device.applicationVersion();
}

QString SysCapUtil::platform() const
{
    static const QHash<QString, QString> names{
        {u"AND"_s, u"android"_s}, {u"MAC"_s, u"macintosh"_s}, {u"WIN"_s, u"windows"_s}, {u"LNX"_s, u"linux"_s}};
    const QString code = m_device.platformCode();
    // A code outside the table is only lowered, so "IOS" gives "ios".
    return names.value(code, code.toLower());
}

bool SysCapUtil::isDebug() const
{
    const QString name = m_device.systemName();
    // The search minds case, so "Mac" does not cover "macOS".
    return name.contains(u"Window") || name.contains(u"Mac") || name.contains(u"macOS");
}

QString SysCapUtil::MAC()
{
    // Anything but a non-empty text, such as null or a number, leads to a new identity.
    if (const Json stored = m_store.getValue(StoreKey::mac); stored.isText() && stored.isTruthy())
        return stored.text();

    // A test host, or a device that gives no address, gets a digest of a random id instead. It is
    // stored at once, as the next call would draw another.
    const QString address = isDebug() ? QString() : hardwareAddress();
    QString identity = MD5::hash(address.isEmpty() ? m_random.uniqueId() : address);
    m_store.setValue(StoreKey::mac, identity);
    return identity;
}

QString SysCapUtil::Uid()
{
    const QString key = StoreKey::uidPrefix + m_loginInfo.username;
    // Made once for each user name: "u7" has the key "uid:u7" and a value ending in "-u7".
    if (!m_store.getValue(key).exists())
        m_store.setValue(key, m_random.uniqueId() + u'-' + m_loginInfo.username);
    return m_store.getValue(key).text();
}

void SysCapUtil::setPosition(double latitude, double longitude)
{
    m_position = NumberUtil::decimalText(latitude) + u',' + NumberUtil::decimalText(longitude);
}

QString SysCapUtil::hardwareAddress() const
{
    QStringList addresses = m_device.hardwareAddresses();
    // Blank entries go first, so that the first one left is a real address; with none left the
    // result is empty.
    addresses.removeAll(QString());
    return addresses.value(0);
}
