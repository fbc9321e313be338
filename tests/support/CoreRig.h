#pragma once

#include "core/Core.h"
#include "core/Notices.h"
#include "core/TrialDesk.h"
#include "support/FakePlatform.h"

/// Notes what the user would have been shown.
struct FakeNotices final : Notices
{
    void showBusy(const QString & /*message*/) override { busy = true; }
    void closeBusy() override { busy = false; }
    void showReconnecting() override { reconnecting = true; }
    void closeReconnecting() override { reconnecting = false; }
    void showToast(const QString &text) override { toasts.append(text); }
    void showMessage(const QString &title, const QString &text) override { messages.append(title + u'|' + text); }
    void showOffer(const Offer &offer, std::source_location /*asker*/) override { offers.append(offer); }
    void demandPasswordChange() override { ++passwordDemands; }

    bool busy = false;
    bool reconnecting = false;
    QStringList toasts;
    /// Each as "title|text".
    QStringList messages;
    QList<Offer> offers;
    int passwordDemands = 0;
};

/// Notes what reaches the trial, and answers nothing.
struct FakeTrialDesk final : TrialDesk
{
    void Gamedata_Imitate(int code, const Json & /*request*/) override { bankerCodes.append(code); }
    void PlayImitatesend(int code, const Json & /*request*/) override { playerCodes.append(code); }
    void reportPoolTotal(double total) override { poolTotals.append(total); }
    void clear() override { ++clears; }

    QList<int> bankerCodes;
    QList<int> playerCodes;
    QList<double> poolTotals;
    int clears = 0;
};

/// A fresh core on a fake platform, with no screen.
struct CoreRig : FakePlatform
{
    explicit CoreRig(const Config &config = {}, const QString &storePath = {})
        : core(services(), config, storePath, notices, trial)
    {}

    FakeNotices notices;
    FakeTrialDesk trial;
    Core core;
};
