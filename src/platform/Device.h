#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

/// The facts and the life cycle of the device that the client runs on.
class Device : public QObject
{
    Q_OBJECT

public:
    virtual QString applicationVersion() const = 0;
    /// Three capitals: "AND", "IOS", "MAC", "WIN", "LNX" or "QNX".
    virtual QString platformCode() const = 0;
    virtual QString systemName() const = 0;
    /// One entry for each network interface; empty for one that has no address.
    virtual QStringList hardwareAddresses() const = 0;

    virtual void keepScreenAwake(bool awake) = 0;
    /// Hands the address to the browser or the store. An empty address opens nothing.
    virtual void openUrl(const QUrl &url) = 0;
    virtual void exit() = 0;

signals:
    void activated();
    /// The system suspended the application. A desktop window that loses focus is not deactivated.
    void deactivated();
};
