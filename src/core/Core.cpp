/*
 * Wires the parts that live for the whole run and holds the steps that cross them. Requests leave
 * the protocol objects through the request router; replies come back through a callback into the
 * reply router, which is given the same four objects.
 */
#include "core/Core.h"

#include "core/TrialDesk.h"

// The callback uses the reply router, the last member built, so no reply may arrive before
// construction ends.
Core::Core(const Platform &services, Config settings, const QString &storePath, Notices &userNotices, TrialDesk &desk)
    : platform(services)
    , config(std::move(settings))
    , notices(userNotices)
    , trial(desk)
    , store(storePath, &notices)
    , sysCap(platform.device, platform.random, store, session.loginInfo)
    , rememberedAccount(store, platform.keyStore)
    , serverData(
          platform.socket, platform.clock, bus, notices,
          [this](int module, int command, const Json &reply) { replyRouter.serverDataGet(module, command, reply); })
    , requestRouter(session.loginInfo, serverData, trial)
    , serverCommon({requestRouter, bus, notices}, session, rememberedAccount, trial)
    , serverMember({requestRouter, bus, notices})
    , serverGame({requestRouter, bus, notices})
    , serverFinance({requestRouter, bus, notices})
    , replyRouter(bus, notices, {&serverCommon, &serverMember, &serverGame, &serverFinance})
{}

void Core::connectServer()
{
    if (!serverData.connected())
        serverData.connect(config.socketHost, config.socketPort);
}

void Core::returnToLogin()
{
    serverData.disconnect();
    bus.dispatchCommand(CommandOfComponent::LOGIN_OUT);
}

GameNode Core::newGameNode()
{
    const BetPool pool([this](double total) {
        // Read at each load, not when the round is made, so a change of login takes effect in
        // existing pools.
        if (session.loginInfo.loginType == LoginType::BankerTrial)
            trial.reportPoolTotal(total);
    });
    return {.myBetPool = pool, .totalBetPool = pool};
}
