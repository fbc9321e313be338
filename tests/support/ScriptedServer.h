#pragma once

#include "core/net/SocketFrame.h"
#include "support/FakePlatform.h"
#include "support/Printers.h"

/// A game server that says only what the test makes it say, apart from answering heartbeats.
/// A request that the test never takes fails it.
class ScriptedServer
{
public:
    struct Request
    {
        int code = 0;
        /// The empty text for a request without data.
        Json body = QString();

        bool operator==(const Request &) const = default;
    };
    using Requests = std::vector<Request>;

    ScriptedServer(FakeSocket &socket, ManualClock &clock);
    ~ScriptedServer();
    Q_DISABLE_COPY_MOVE(ScriptedServer)

    /// The bytes of a whole frame.
    static QByteArray frame(int code, const QByteArray &body);

    /// Sends a reply or a push, and lets the client handle it. With nothing for a body, the frame has none.
    void send(int code, const Json &body = QJsonObject());
    /// The requests since the last take, without the heartbeats.
    Requests takeRequests() { return std::exchange(m_requests, {}); }
    std::vector<int> takeCodes();
    /// Takes the oldest request, which must have this code, and gives its body.
    Json expect(int code);
    /// `expect` and `send` in one.
    Json answer(int code, const Json &body);

    bool answersHeartbeats = true;
    int heartbeats = 0;

private:
    void read(const QByteArray &bytes);

    FakeSocket &m_socket;
    ManualClock &m_clock;
    FrameReader m_reader;
    Requests m_requests;
};

void PrintTo(const ScriptedServer::Request &request, std::ostream *out);
