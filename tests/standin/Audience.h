#pragma once

#include "standin/Frame.h"

#include <QJsonObject>
#include <QList>

namespace standin {

class GameServer;

/// Addresses pushes to accounts. They are held until `deliver`, so that a reply always precedes the pushes that its
/// request caused.
class Audience
{
public:
    explicit Audience(const GameServer &server);

    bool hasJoined(int accountId) const;

    /// To wherever the account is logged in.
    void tell(int accountId, int code, const QJsonObject &body = {});
    /// The same, but only where it has joined its room.
    void tellInRoom(int accountId, int code, const QJsonObject &body = {});

    void deliver();

private:
    struct Push
    {
        int accountId;
        bool onlyInRoom;
        Frame frame;
    };

    const GameServer &m_server;
    QList<Push> m_pending;
};

} // namespace standin
