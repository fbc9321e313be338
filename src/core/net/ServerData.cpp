/*
 * Sits between the protocol and the socket. `sendData` puts module, command and a sequence number
 * before the JSON body and hands the result to `MySocket`; an incoming payload first resets the
 * watchdog, then goes in its parts to the reply handler. Socket events become notices and bus
 * commands, while the watchdog's signals send heartbeats or end the connection.
 */
#include "core/net/ServerData.h"

#include "core/Notices.h"
#include "core/bus/CommandAssistant.h"
#include "core/util/ObjectUtil.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace CommandOfComponent;

ServerData::ServerData(TcpSocket &socket, Clock &clock, CommandAssistant &bus, Notices &notices,
                       ReplyHandler replyHandler)
    : m_bus(bus)
    , m_notices(notices)
    , m_replyHandler(std::move(replyHandler))
    , m_socket(socket, clock)
    , m_ping(clock)
{
    // `ServerData` is no QObject, so the socket serves as context too, and the connections end
    // with it.
    const auto on = [this](auto event, auto reaction) { QObject::connect(&m_socket, event, &m_socket, reaction); };
    on(&MySocket::connected, [this] { onConnected(); });
    on(&MySocket::payloadReceived, [this](const QByteArray &payload) { onPayload(payload); });
    on(&MySocket::closedByPeer, [this] {
        m_notices.showToast(u"连接中断！"_s);
        m_ping.stop();
        m_bus.dispatchCommand(CONNECT_CLOSE);
    });
    on(&MySocket::ioError, [this] { m_bus.dispatchCommand(CONNECT_IO_ERROR); });
    on(&MySocket::securityError, [this] { m_bus.dispatchCommand(CONNECT_SECURITY_ERROR); });
    on(&MySocket::startReconnect, [this] { m_notices.showReconnecting(); });
    on(&MySocket::connectCutOut, [this] {
        m_notices.closeReconnecting();
        m_bus.dispatchCommand(CONNECT_CUT_OUT, {}, Delivery::All);
    });
}

void ServerData::connect(const QString &host, quint16 port)
{
    m_socket.connectTo(host, port);
}

void ServerData::disconnect()
{
    m_ping.stop();
    m_socket.close();
    m_notices.closeReconnecting();
    // The 1 sets this announcement apart from the one made when the retries run out, which carries
    // no value.
    m_bus.dispatchCommand(CONNECT_CUT_OUT, 1, Delivery::All);
}

void ServerData::sendData(int module, int command, const Json &data)
{
    m_ping.start();
    // Adding as unsigned lets the number wrap from the largest value to the smallest without
    // signed overflow. The first request carries -2147483647.
    m_sequence = static_cast<qint32>(static_cast<quint32>(m_sequence) + 1);
    const QByteArray body = ObjectUtil::stringJson(data.exists() ? data : Json(QString()));
    m_socket.sendByteArray(PayloadHeader{module, command, m_sequence}.toBytes() + body);
}

void ServerData::onConnected()
{
    // Runs again after each reconnect, but the watchdog's signals may be connected once only, or
    // each heartbeat would go out several times.
    if (!std::exchange(m_listensToWatchdog, true))
        listenToWatchdog();
    // A heartbeat that the last connection left unanswered must not be held against this one.
    m_ping.getRespond();
    m_ping.start();
    m_notices.closeReconnecting();
    m_notices.showToast(u"连接成功！"_s);
    m_bus.dispatchCommand(CONNECT_SUCCESS, {}, Delivery::All);
}

void ServerData::onPayload(const QByteArray &payload)
{
    m_ping.getRespond();
    // A payload under 12 bytes has no header and is dropped, though it has already counted as a
    // sign of life. A body that is no JSON object reaches the handler as an empty `Json`.
    if (const auto header = PayloadHeader::read(payload)) {
        const Json body = ObjectUtil::objectJson(payload.sliced(PayloadHeader::size));
        m_replyHandler(header->module, header->command, body.isObject() ? body : Json());
    }
}

void ServerData::listenToWatchdog()
{
    QObject::connect(&m_ping, &Ping::sendPing, &m_ping, [this] { sendData(); });
    QObject::connect(&m_ping, &Ping::closeConnect, &m_ping, [this] { disconnect(); });
    QObject::connect(&m_ping, &Ping::delayed, &m_ping,
                     [this](const QString &seconds) { m_notices.showToast(u"网络延迟 "_s + seconds + u"秒"_s); });
}
