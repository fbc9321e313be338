/*
 * Turns the socket's byte stream into `received` signals and frames back into bytes, counting both
 * directions. The socket belongs to the connection, and its closing ends both.
 */
#include "standin/Connection.h"

#include <QTcpSocket>

namespace standin {

Connection::Connection(QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QTcpSocket::readyRead, this, &Connection::read);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

bool Connection::isOpen() const
{
    return m_socket->state() == QAbstractSocket::ConnectedState;
}

quint16 Connection::clientPort() const
{
    return m_socket->peerPort();
}

// On a closed socket the frame is dropped and not counted.
void Connection::send(const Frame &frame)
{
    if (!isOpen())
        return;
    const QByteArray bytes = encode(frame);
    m_bytesOut += bytes.size();
    m_socket->write(bytes);
    m_socket->flush();
}

void Connection::close()
{
    m_socket->disconnectFromHost();
}

void Connection::read()
{
    const QByteArray bytes = m_socket->readAll();
    m_buffer += bytes;
    // One read may hold several frames or part of one. If 10 bytes of a 30-byte frame arrive,
    // nothing is emitted and they wait in the buffer for the rest.
    while (const auto frame = takeFrame(m_buffer))
        emit received(*frame);
    m_bytesIn += bytes.size();
}

} // namespace standin
