/*
 * Sends the requests about members and the user's password, and sorts what comes back. Most
 * replies go to the command bus under their own code, but the two tips that end the user's own
 * session are turned into a message and a logout here. No request is remembered, so a listener has
 * to tell from the reply what it answers.
 */
#include "core/protocol/ServerMember.h"

#include "core/Notices.h"
#include "core/bus/CommandAssistant.h"
#include "core/model/Player.h"

using namespace Qt::StringLiterals;
using namespace CommandOfMember;

void ServerMember::addPlay(const Player &member)
{
    // Names the keys that go out, so a new field of the member reaches the server only when its
    // key is added here.
    send(ADD_PLAYER, member.getObject({"un", "nn", "ps", "gg", "sbs", "sbb", "mbs", "mbb"}));
    // `send` raises no busy indicator, so it is raised by hand.
    notices().showBusy({});
}

void ServerMember::playInfo(int id)
{
    send(PLAYER_INFO, QJsonObject{{"id", id}});
}

void ServerMember::updatePlayer(const QJsonObject &change)
{
    // Goes out unaltered: without `id` in the change, nothing here would supply it.
    send(UPDATE_PLAYER, change);
    notices().showBusy({});
}

void ServerMember::restPlayerPassword(int id, const QString &ps)
{
    ask(RESET_PLAYER_PASSWORD, QJsonObject{{"id", id}, {"ps", ps}});
}

void ServerMember::blockAccout(int id)
{
    ask(BLOCK_ACCOUT, QJsonObject{{"id", id}});
}

void ServerMember::unblockAccout(int id)
{
    ask(UNBLOCK_ACCOUT, QJsonObject{{"id", id}});
}

void ServerMember::forbiddenAccount(int id)
{
    ask(FORBIDDEN_ACCCOUNT, QJsonObject{{"id", id}});
}

void ServerMember::updatePlayerGold(int id, double g)
{
    ask(UPDATE_PLAYER_GOLD, QJsonObject{{"id", id}, {"g", g}});
}

void ServerMember::childPlayerList(int p, int s)
{
    ask(CHILD_PLAYER_LIST, QJsonObject{{"p", p}, {"s", s}});
}

void ServerMember::childPlayerCount()
{
    send(CHILD_PLAYER_COUNT);
}

void ServerMember::searchChildPlayer(const QString &n)
{
    ask(SEARCH_CHILD_PLAYER, QJsonObject{{"n", n}});
}

void ServerMember::winOrLostStat()
{
    ask(WIN_OR_LOST_STAT);
}

void ServerMember::winChildPlayerList(int p, int s)
{
    ask(WIN_CHILD_PLAYER_LIST, QJsonObject{{"p", p}, {"s", s}});
}

void ServerMember::lostChildPlayerList(int p, int s)
{
    ask(LOST_CHILD_PLAYER_LIST, QJsonObject{{"p", p}, {"s", s}});
}

void ServerMember::getAgentSubPlayer(int p, int s)
{
    ask(GET_AGENT_SUB_PLAYER_LIST, QJsonObject{{"p", p}, {"s", s}});
}

void ServerMember::sendPlayerLicense(const QStringList &names)
{
    ask(SEND_PLAYER_LICENSE, QJsonObject{{"pl", QJsonArray::fromStringList(names)}});
}

void ServerMember::updatePassword(const QString &ops, const QString &nps)
{
    ask(UPDATE_PASSWORD, QJsonObject{{"ops", ops}, {"nps", nps}});
}

void ServerMember::dataGet(int code, const Json &reply)
{
    const bool known = (code >= ADD_PLAYER && code <= SEND_PLAYER_LICENSE) || code == UPDATE_INFO_TIP;
    // For these two a missing or null reply is dropped, so their listeners are not called without
    // a body. The other known codes pass even when empty.
    const bool needsBody = code == PLAYER_INFO || code == CHILD_PLAYER_LIST;

    // Tested ahead of the known codes and whatever the reply holds, so these two end the session
    // even with an empty body and do not reach the bus under their own codes.
    if (code == SEND_BLOCK_TIP)
        logOutWith(u"您的账号已被冻结！"_s);
    else if (code == SEND_FORBIDDEN_TIP)
        logOutWith(u"您的账号已被注销！"_s);
    else if (known && (reply.exists() || !needsBody))
        bus().dispatchCommand(code, reply);
}

void ServerMember::logOutWith(const QString &reason)
{
    // The reason is handed over before the logout is dispatched, while the session is still up.
    notices().showMessage(u"提示"_s, reason);
    bus().dispatchCommand(CommandOfComponent::LOGIN_OUT);
}
