/*
 * Joins the books, the croupier, the game port and the web API, and drives them on the clock that
 * the caller passes in. A game frame is recorded, answered from a script or by `dispatch`, and
 * followed by the pushes that wait in the audience. Phase changes and bets made from outside end
 * with the same delivery.
 */
#include "standin/StandIn.h"

#include "standin/Codes.h"
#include "standin/Routes.h"
#include "standin/Seed.h"

#include <utility>

namespace standin {

// Members are built in the order of their declaration, which the arguments depend on: `m_now` is
// called for `m_api`, the audience needs the game server, the croupier needs the world and the
// audience, and `m_api` needs the port that `m_game` really got.
StandIn::StandIn(std::function<qint64()> now, quint16 gamePort, quint16 webPort, QObject *parent)
    : QObject(parent)
    , m_now(std::move(now))
    , m_game(gamePort)
    , m_audience(m_game)
    , m_croupier(m_world, m_audience)
    , m_api(m_game.port(), m_now())
    , m_web(webPort, std::bind_front(&StandIn::serveWeb, this))
{
    m_croupier.open(seed(m_world, m_now()), m_now());
    m_audience.deliver(); // to nobody, or the first client would hear of the opening
    connect(&m_game, &GameServer::received, this, &StandIn::serve);
}

void StandIn::nextPhase()
{
    for (auto &[id, room] : m_world.rooms())
        m_croupier.nextPhase(room, m_now());
    m_audience.deliver();
}

void StandIn::endDuePhases()
{
    for (auto &[id, room] : m_world.rooms()) {
        // `timeLeft` stops at 0, so this catches overdue rooms too. However late a room is, it is
        // moved on once per call.
        if (room.timeLeft(m_now()) == 0)
            m_croupier.nextPhase(room, m_now());
    }
    m_audience.deliver();
}

int StandIn::phaseDuration() const
{
    for (const auto &[id, room] : m_world.rooms()) {
        if (room.isOpen())
            return room.phaseDuration;
    }
    return 0;
}

int StandIn::betAs(const QString &name, int zone, double amount)
{
    Account *member = m_world.find(name);
    if (!member)
        return failure::NoSuchPlayer;
    const int f = m_croupier.bet(*member, zone, amount);
    m_audience.deliver();
    return f;
}

void StandIn::betAtRandom()
{
    for (const auto &[id, room] : m_world.rooms())
        m_croupier.betAtRandom(room);
    m_audience.deliver();
}

void StandIn::push(int code, const QJsonValue &body)
{
    for (Connection *client : m_game.connections())
        m_game.send(*client, {code, 0, body});
}

void StandIn::refuse(int code, int f)
{
    answer(code, refusal(f));
}

void StandIn::drop()
{
    for (Connection *client : m_game.connections())
        client->close();
}

QList<Request> StandIn::takeRequests()
{
    // Leaves an empty list behind, so each request is handed out once.
    return std::exchange(m_requests, {});
}

QList<WebRequest> StandIn::takeWebRequests()
{
    return std::exchange(m_webRequests, {});
}

Traffic StandIn::traffic(quint16 clientLocalPort) const
{
    for (const Connection *client : m_game.connections()) {
        if (client->clientPort() == clientLocalPort)
            return client->traffic();
    }
    return {};
}

void StandIn::serve(Connection &client, const Frame &request)
{
    if (request.code != code::Heartbeat)
        m_requests.append({request.code, request.body});

    const Call call{m_world, m_croupier, m_audience, client.session(), request.body.toObject(), m_now()};
    auto &scripts = m_scripts[request.code];
    // A queued script takes the place of `dispatch`, so the request changes nothing in the world.
    // With two refusals queued for a code, the next two requests get them and the third is carried
    // out.
    const std::optional<QJsonValue> reply =
        scripts.isEmpty() ? QJsonValue(dispatch(request.code, call)) : scripts.dequeue();
    // The reply repeats the request's sequence, whereas `push` sends 0. It goes out before the
    // pushes still waiting for `deliver`.
    if (reply)
        m_game.send(client, {request.code, request.sequence, *reply});
    m_audience.deliver();
}

std::optional<QByteArray> StandIn::serveWeb(const WebRequest &request)
{
    // Recorded before the answer is sought, so requests that end in a 404 are listed too.
    m_webRequests.append(request);
    return m_api.answer(request, m_now());
}

} // namespace standin
