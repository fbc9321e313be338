#pragma once

#include "standin/Audience.h"
#include "standin/Croupier.h"
#include "standin/GameServer.h"
#include "standin/WebApi.h"
#include "standin/World.h"

#include <QHash>
#include <QQueue>

#include <functional>

namespace standin {

/// A game request as it arrived. One without data has the empty text as its body.
struct Request
{
    int code = 0;
    QJsonValue body;

    friend bool operator==(const Request &, const Request &) = default;
};

/// The game server, configuration host and web API on loopback, for tests to drive by verbs.
///
/// It shares a thread with a client whose clock is manual, so it has no timers and no clock of its own: a round moves
/// on only when it is told to. The room of "banker" starts open, in the ready phase; every other room starts stopped.
class StandIn : public QObject
{
    Q_OBJECT

public:
    using Request = standin::Request;
    using Traffic = standin::Traffic;
    using WebRequest = standin::WebRequest;

    /// `now` gives milliseconds since the epoch. Port 0 takes any free one.
    explicit StandIn(std::function<qint64()> now, quint16 gamePort = 0, quint16 webPort = 0, QObject *parent = nullptr);

    /// False when either port could not be had, and after `stopListening`.
    bool isListening() const { return m_game.isListening() && m_web.isListening(); }
    quint16 gamePort() const { return m_game.port(); }
    QUrl webUrl() const { return m_web.url(); }

    // The round.

    /// Moves every open room one step along ready, betting, betting over, result, ready.
    void nextPhase();
    /// Moves on only the rooms whose time has run out, for running in real time.
    void endDuePhases();
    /// For the next result only.
    void setNextDice(int a, int b, int c) { m_croupier.setNextDice({a, b, c}); }
    /// The whole length in ms of the current phase in the first open room; 0 when none is open.
    int phaseDuration() const;
    /// Bets for a member who needs no client for it, and returns the failure code.
    int betAs(const QString &name, int zone, double amount);
    /// In each room that is taking bets, one of the members who sit there without a client tries one.
    void betAtRandom();

    // Scripted answers. A scripted request is recorded but not carried out; scripts for one code apply in turn.

    /// To every client, logged in or not. An undefined body makes a frame without one, here and in `answer`.
    void push(int code, const QJsonValue &body = QJsonObject{});
    void refuse(int code, int f);
    void answer(int code, const QJsonValue &body) { m_scripts[code].enqueue(body); }
    void ignore(int code) { m_scripts[code].enqueue(std::nullopt); }

    // Trouble on the game port; the web port is not affected.

    /// Requests are still read and carried out, but answers and pushes are lost until `resume`.
    void goSilent() { m_game.setSilent(true); }
    void resume() { m_game.setSilent(false); }
    void drop();
    /// Refuses new connections and leaves the open ones alone.
    void stopListening() { m_game.stopListening(); }
    void listen() { m_game.listen(); }

    // The web.

    void setNewestVersion(const QString &version) { m_api.setNewestVersion(version); }
    void setFeedbackAnswered(bool answered) { m_api.setFeedbackAnswered(answered); }

    // What the clients did.

    /// All since the last call, from every client, without the heartbeats.
    QList<Request> takeRequests();
    QList<WebRequest> takeWebRequests();
    /// Of the game connection from that port of the client's; not `connected` before it is accepted or once it is gone.
    Traffic traffic(quint16 clientLocalPort) const;

private:
    void serve(Connection &client, const Frame &request);
    std::optional<QByteArray> serveWeb(const WebRequest &request);

    std::function<qint64()> m_now;
    World m_world;
    GameServer m_game;
    Audience m_audience;
    Croupier m_croupier;
    WebApi m_api;
    WebServer m_web;
    QHash<int, QQueue<std::optional<QJsonValue>>> m_scripts; ///< By code; no value means no answer.
    QList<Request> m_requests;
    QList<WebRequest> m_webRequests;
};

} // namespace standin
