#include "platform/system/SystemTcpSocket.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <utility>

namespace {
// A server that floods is read in portions, with input and drawing in between.
constexpr qint64 readPortion = 64 * 1024LL;
} // namespace

SystemTcpSocket::SystemTcpSocket(Clock &clock)
    : m_attempt(clock)
{}

SystemTcpSocket::~SystemTcpSocket()
{
    release();
}

void SystemTcpSocket::connectTo(const QString &host, quint16 port)
{
    release();
    auto *socket = m_socket = new QTcpSocket(this);
    socket->setProxy(QNetworkProxy::NoProxy);
    socket->setReadBufferSize(readPortion);

    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        m_attempt.stop();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_connected = true;
        emit connected();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { emit received(socket->readAll()); });
    // Queued, because a write can fail on the spot and its caller does not expect to hear of it there.
    connect(
        socket, &QTcpSocket::errorOccurred, socket,
        [this, socket](QAbstractSocket::SocketError error) {
            if (socket == m_socket)
                reportLoss(error);
        },
        Qt::QueuedConnection);

    m_attempt.start(attemptLimit, [this] { reportLoss(QAbstractSocket::SocketTimeoutError); });
    socket->connectToHost(host, port);
}

void SystemTcpSocket::close()
{
    if (m_connected)
        release();
}

bool SystemTcpSocket::write(const QByteArray &bytes)
{
    // The peer may have closed the connection a moment ago, and the signal of it is queued.
    if (!m_connected || m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    m_socket->write(bytes);
    m_socket->flush();
    // A write that fails on the spot ends the connection at once.
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

quint16 SystemTcpSocket::localPort() const
{
    return m_connected ? m_socket->localPort() : 0;
}

void SystemTcpSocket::release()
{
    m_attempt.stop();
    m_connected = false;
    if (auto *socket = std::exchange(m_socket, nullptr)) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void SystemTcpSocket::reportLoss(int socketError)
{
    const bool wasConnected = m_connected;
    release();
    if (socketError == QAbstractSocket::RemoteHostClosedError && wasConnected)
        emit closedByPeer();
    else if (socketError == QAbstractSocket::SocketAccessError)
        emit securityError();
    else
        emit ioError();
}
