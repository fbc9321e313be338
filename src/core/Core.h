#pragma once

#include "core/Config.h"
#include "core/bus/CommandAssistant.h"
#include "core/model/GameNode.h"
#include "core/model/Session.h"
#include "core/net/ServerData.h"
#include "core/protocol/GameDataGet.h"
#include "core/protocol/GameDataSend.h"
#include "core/protocol/ServerCommon.h"
#include "core/protocol/ServerFinance.h"
#include "core/protocol/ServerGame.h"
#include "core/protocol/ServerMember.h"
#include "core/store/CookieUtil.h"
#include "core/store/RememberedAccount.h"
#include "core/store/SysCapUtil.h"
#include "platform/Platform.h"

class Notices;
class TrialDesk;

/// Everything below the screens that exists once per run, wired together.
struct Core
{
    /// Notices and trial are not called before the constructor returns, so they may be built after the core.
    Core(const Platform &services, Config settings, const QString &storePath, Notices &userNotices, TrialDesk &desk);

    /// Connects to the configured game server, unless connected already.
    void connectServer();
    /// Ends the connection and logs out, as the user's own choice does.
    void returnToLogin();
    /// A round whose pools report to the trial when the banker's trial runs.
    GameNode newGameNode();

    const Platform platform;
    Config config;
    Notices &notices;
    TrialDesk &trial;

    CommandAssistant bus;
    Session session;
    CookieUtil store;
    SysCapUtil sysCap;
    RememberedAccount rememberedAccount;

    ServerData serverData;
    GameDataSend requestRouter;
    ServerCommon serverCommon;
    ServerMember serverMember;
    ServerGame serverGame;
    ServerFinance serverFinance;
    GameDataGet replyRouter;
};
