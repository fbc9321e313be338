#pragma once

#include "standin/Frame.h"

#include <QObject>

class QTcpSocket;

namespace standin {

/// What has crossed one connection. Once both counts equal the client's own, nothing is in flight, so a test can
/// tell that the wire is quiet without sleeping.
struct Traffic
{
    bool connected = false;
    qint64 bytesIn = 0;  ///< Read and handled: whatever they caused is already in `bytesOut`.
    qint64 bytesOut = 0; ///< Handed to the socket.
};

/// What the server remembers of one connection. It starts afresh at a reconnect and at every login.
struct Session
{
    int accountId = 0;    ///< 0 before the login.
    int recoveringId = 0; ///< The account whose security question has just been answered.
    bool joined = false;
};

/// One client's socket, in frames. It deletes itself through the event loop when the socket closes, so a pointer to
/// it stays good for as long as a request is being served.
class Connection : public QObject
{
    Q_OBJECT

public:
    Connection(QTcpSocket *socket, QObject *parent);

    bool isOpen() const;
    quint16 clientPort() const;
    Traffic traffic() const { return {isOpen(), m_bytesIn, m_bytesOut}; }
    Session &session() { return m_session; }

    void send(const Frame &frame);
    void close();

signals:
    void received(const standin::Frame &frame);

private:
    void read();

    QTcpSocket *m_socket;
    QByteArray m_buffer;
    Session m_session;
    qint64 m_bytesIn = 0;
    qint64 m_bytesOut = 0;
};

} // namespace standin
