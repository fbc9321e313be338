#pragma once

#include <QString>

#include <functional>
#include <source_location>

/// What the core and the trial tell the user without knowing which screen shows. All texts are plain.
class Notices
{
public:
    struct Offer
    {
        QString title;
        QString text;
        QString okCaption;
        QString cancelCaption;
        std::function<void()> accepted;
        std::function<void()> declined;
    };

    virtual ~Notices() = default;

    /// The message is not drawn; it names the indicator for a screen reader.
    virtual void showBusy(const QString &message) = 0;
    virtual void closeBusy() = 0;
    virtual void showReconnecting() = 0;
    virtual void closeReconnecting() = 0;
    virtual void showToast(const QString &text) = 0;
    virtual void showMessage(const QString &title, const QString &text) = 0;
    /// A box like one that shows already may be handed back; an offer from the same place as one that it carries adds
    /// no second action, an offer from another place adds its own.
    virtual void showOffer(const Offer &offer, std::source_location asker = std::source_location::current()) = 0;
    virtual void demandPasswordChange() = 0;
};
