/*
 * Turns the core's notices into pop-ups. Messages and offers each get a message box of their own,
 * while the toast window is made once and kept. The forced password dialog is held only weakly, so
 * both methods that deal with it first check whether it still exists.
 */
#include "app/AppNotices.h"

#include "core/Core.h"
#include "kit/popups/MessageBox.h"
#include "kit/popups/NetWordAlert.h"
#include "screens/login/ChangePassword.h"

AppNotices::AppNotices(Context &context)
    : m_context(context)
    , m_busy(context, context.core.platform.clock)
    , m_reconnecting(context, context.core.platform.clock)
{}

void AppNotices::showToast(const QString &text)
{
    // Made at the first toast; later ones reuse the same window with a new text.
    if (!m_toast)
        m_toast = m_context.make<NetWordAlert>();
    m_toast->show(text);
}

void AppNotices::showMessage(const QString &title, const QString &text)
{
    MessageBox::show(m_context, MessageBox::Type::OK, title, text);
}

void AppNotices::showOffer(const Offer &offer, std::source_location asker)
{
    auto *box = MessageBox::show(m_context, MessageBox::Type::OKCANCEL, offer.title, offer.text);
    box->setCaptions(offer.okCaption, offer.cancelCaption);
    // An offer may leave either handler empty, and then that button gets no handler here.
    if (offer.accepted)
        box->on(MessageBox::Answer::OK, box, offer.accepted, asker);
    if (offer.declined)
        box->on(MessageBox::Answer::Cancel, box, offer.declined, asker);
}

void AppNotices::demandPasswordChange()
{
    // One that still asks stays: it may be waiting for its reply, without which the new password would be unknown.
    if (const auto dialog = m_passwordDemand.lock(); dialog && dialog->acceptsInput())
        return;
    // A dialog that no longer takes input is closed first, so the new one does not open beside it.
    withdrawPasswordDemand();
    m_passwordDemand = m_context.open<ChangePasswordMustWin>();
}

void AppNotices::withdrawPasswordDemand()
{
    if (const auto dialog = m_passwordDemand.lock())
        dialog->close();
}
