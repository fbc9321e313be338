#include "core/net/MySocket.h"

#include "platform/TcpSocket.h"

#include <utility>

using namespace std::chrono_literals;

MySocket::MySocket(TcpSocket &socket, Clock &clock)
    : m_socket(socket)
    , m_clock(clock)
{
    connect(&socket, &TcpSocket::connected, this, &MySocket::onConnected);
    connect(&socket, &TcpSocket::received, this, &MySocket::onReceived);

    const auto relayLoss = [this](auto loss, auto announcement) {
        connect(&m_socket, loss, this, &MySocket::onLost);
        connect(&m_socket, loss, this, announcement);
    };
    relayLoss(&TcpSocket::closedByPeer, &MySocket::closedByPeer);
    relayLoss(&TcpSocket::ioError, &MySocket::ioError);
    relayLoss(&TcpSocket::securityError, &MySocket::securityError);
}

void MySocket::connectTo(const QString &host, quint16 port)
{
    m_retry.stop();
    m_reconnectOnLoss = true;
    m_host = host;
    m_port = port;
    m_socket.connectTo(host, port);
}

void MySocket::close()
{
    m_socket.close();
    m_reader.clear();
    m_reconnectOnLoss = false;
    m_attempts = 0;
    m_retry.stop();
}

bool MySocket::isConnected() const
{
    return m_socket.isConnected();
}

bool MySocket::sendByteArray(const QByteArray &payload)
{
    QByteArray frame = SocketFrame::wrap(payload);
    // A connection may still count as made when the server has closed it and the news has not come yet. Then the
    // write fails, and the frame waits for the next connection like any other.
    if (isConnected() && m_socket.write(frame))
        return true;
    if (m_queuedFrames.size() >= queueLimit)
        return false;
    m_queuedFrames.append(std::move(frame));
    return true;
}

void MySocket::sendString(const QString &text)
{
    if (!text.isEmpty())
        sendByteArray(text.toUtf8());
}

void MySocket::onConnected()
{
    // The header of a frame that the last connection cut off would swallow this one's first replies.
    m_reader.clear();
    m_reconnectOnLoss = true;
    m_attempts = 0;
    if (!m_queuedFrames.isEmpty() && m_socket.write(m_queuedFrames.join()))
        m_queuedFrames.clear();
    emit connected();
}

void MySocket::onReceived(const QByteArray &bytes)
{
    m_reader.append(bytes);
    while (auto payload = m_reader.next())
        m_clock.schedule(0ms, [this, received = std::move(*payload)] { emit payloadReceived(received); });
}

void MySocket::onLost()
{
    m_reader.clear();
    if (!m_reconnectOnLoss)
        return;
    emit startReconnect();
    m_retry.start(retryDelay, [this] { retry(); });
}

void MySocket::retry()
{
    if (++m_attempts <= retryLimit) {
        connectTo(m_host, m_port);
        return;
    }
    m_attempts = 0;
    m_reconnectOnLoss = false;
    m_queuedFrames.clear();
    emit connectCutOut();
}
