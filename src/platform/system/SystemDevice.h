/*
 * Device on Qt, with the little state needed to report suspensions once and to match the screen
 * saver to the latest wish.
 */
#pragma once

#include "platform/Device.h"

#include <optional>

class SystemDevice final : public Device
{
public:
    SystemDevice();

    QString applicationVersion() const override;
    QString platformCode() const override;
    QString systemName() const override;
    QStringList hardwareAddresses() const override;

    void keepScreenAwake(bool awake) override;
    void openUrl(const QUrl &url) override;
    void exit() override;

private:
    void syncScreenSaver();

    bool m_suspended = false;
    bool m_wantsAwake = false;
    // True from the sending of an Inhibit to its answer, so that no second cookie overwrites the
    // first.
    bool m_inhibitPending = false;
    /// The screen saver's receipt for being held off.
    std::optional<uint> m_inhibitCookie;
};
