#pragma once

#include <QString>

class CookieUtil;
class Device;
class Random;
struct LoginInfo;

/// The facts about this device and this installation that the web services report.
class SysCapUtil
{
public:
    SysCapUtil(Device &device, Random &random, CookieUtil &store, const LoginInfo &loginInfo);

    QString version() const;
    /// "android", "ios", "macintosh", "windows", "linux" and so on.
    QString platform() const;
    /// True on a desktop test host.
    bool isDebug() const;

    /// The device identity: a digest made at the first start and kept.
    QString MAC();
    /// The identity of the current login's user on this installation.
    QString Uid();

    /// "latitude,longitude", or empty while it is unknown.
    const QString &position() const { return m_position; }
    void setPosition(double latitude, double longitude);

private:
    QString hardwareAddress() const;

    Device &m_device;
    Random &m_random;
    CookieUtil &m_store;
    const LoginInfo &m_loginInfo;
    QString m_position;
};
