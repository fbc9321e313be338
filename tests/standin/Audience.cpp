/*
 * Queues pushes by account and hands them to matching connections in the order they were told. Who
 * receives a push is decided in `deliver`, by the sessions as they are then.
 */
#include "standin/Audience.h"

#include "standin/GameServer.h"

#include <algorithm>
#include <utility>

namespace standin {

Audience::Audience(const GameServer &server)
    : m_server(server)
{}

bool Audience::hasJoined(int accountId) const
{
    return std::ranges::any_of(m_server.connections(), [accountId](Connection *connection) {
        return connection->session().accountId == accountId && connection->session().joined;
    });
}

void Audience::tell(int accountId, int code, const QJsonObject &body)
{
    m_pending.append({accountId, false, {code, 0, body}});
}

void Audience::tellInRoom(int accountId, int code, const QJsonObject &body)
{
    m_pending.append({accountId, true, {code, 0, body}});
}

void Audience::deliver()
{
    const auto connections = m_server.connections();
    // The queue is emptied before anything is sent, so a push goes out once at most. One that
    // finds no matching connection is dropped, and an account on two connections gets it on both.
    const auto pushes = std::exchange(m_pending, {});
    for (const Push &push : pushes) {
        for (Connection *connection : connections) {
            const Session &session = connection->session();
            if (session.accountId == push.accountId && (session.joined || !push.onlyInRoom))
                m_server.send(*connection, push.frame);
        }
    }
}

} // namespace standin
