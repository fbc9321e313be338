/*
 * Declares the notices the core can raise, as the kit shows them. The busy and reconnecting
 * windows each have an indicator that takes show and close directly, and the rest is built on
 * demand from the context.
 */
#pragma once

#include "core/Notices.h"
#include "kit/popups/Indicator.h"

class BasePopWin;
class NetWordAlert;

/// Shows the core's notices with the kit's pop-ups.
class AppNotices final : public Notices
{
public:
    explicit AppNotices(Context &context);

    void showBusy(const QString &message) override { m_busy.show(message); }
    void closeBusy() override { m_busy.close(); }
    void showReconnecting() override { m_reconnecting.show(); }
    void closeReconnecting() override { m_reconnecting.close(); }
    void showToast(const QString &text) override;
    void showMessage(const QString &title, const QString &text) override;
    void showOffer(const Offer &offer, std::source_location asker) override;
    void demandPasswordChange() override;

    /// Closes the forced dialog, which has no button for that.
    void withdrawPasswordDemand();

private:
    Context &m_context;
    Indicator<LoadingWin> m_busy;
    Indicator<ReconnectWin> m_reconnecting;
    std::shared_ptr<NetWordAlert> m_toast;
    // Weak, so this pointer does not keep a closed dialog alive; `lock()` gives null once it is
    // gone.
    std::weak_ptr<BasePopWin> m_passwordDemand;
};
