#pragma once

#include "core/protocol/ProtocolModule.h"

struct Player;

/// Module 2: a banker's members, and the user's own password. `id` is a member's; `p` and `s` are page and page size.
class ServerMember final : public ProtocolModule
{
public:
    using ProtocolModule::ProtocolModule;

    void addPlay(const Player &member);
    void playInfo(int id);
    /// The change holds `id` and the keys that change.
    void updatePlayer(const QJsonObject &change);
    void restPlayerPassword(int id, const QString &ps);
    /// Stops the member.
    void blockAccout(int id);
    void unblockAccout(int id);
    /// Deletes the member.
    void forbiddenAccount(int id);
    /// Gives score to the member, or takes it when `g` is negative.
    void updatePlayerGold(int id, double g);

    void childPlayerList(int p, int s);
    void childPlayerCount();
    void searchChildPlayer(const QString &n);
    void winOrLostStat();
    void winChildPlayerList(int p, int s);
    void lostChildPlayerList(int p, int s);

    void getAgentSubPlayer(int p = 0, int s = 499);
    /// Grants the room to the sub-players of these names.
    void sendPlayerLicense(const QStringList &names);

    void updatePassword(const QString &ops, const QString &nps);

    void dataGet(int code, const Json &reply) override;

private:
    void logOutWith(const QString &reason);
};
