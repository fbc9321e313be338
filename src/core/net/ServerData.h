#pragma once

#include "core/net/MySocket.h"
#include "core/net/Ping.h"
#include "core/util/Json.h"

#include <limits>

class CommandAssistant;
class Notices;

/// The front of the socket and its watchdog: it numbers and encodes what goes out, decodes what comes in, and tells
/// the bus and the user how the connection stands.
class ServerData
{
public:
    using ReplyHandler = std::function<void(int module, int command, const Json &reply)>;

    ServerData(TcpSocket &socket, Clock &clock, CommandAssistant &bus, Notices &notices, ReplyHandler replyHandler);

    void connect(const QString &host, quint16 port);
    /// Ends the connection for good and announces `CONNECT_CUT_OUT` with 1.
    void disconnect();
    bool connected() const { return m_socket.isConnected(); }

    /// With all defaults this is the heartbeat. A request without data carries the empty text.
    void sendData(int module = 1, int command = 1, const Json &data = {});

private:
    void onConnected();
    void onPayload(const QByteArray &payload);
    void listenToWatchdog();

    CommandAssistant &m_bus;
    Notices &m_notices;
    ReplyHandler m_replyHandler;
    MySocket m_socket;
    Ping m_ping;
    qint32 m_sequence = std::numeric_limits<qint32>::min();
    bool m_listensToWatchdog = false;
};
