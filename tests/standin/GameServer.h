#pragma once

#include "standin/Connection.h"

#include <QTcpServer>

namespace standin {

/// The game port on loopback and the connections made to it.
class GameServer : public QObject
{
    Q_OBJECT

public:
    /// Listens at once; port 0 takes any free one.
    explicit GameServer(quint16 port);

    /// Stays the same while the server is not listening, so that a client's retries find it again.
    quint16 port() const { return m_port; }
    bool isListening() const { return m_listener.isListening(); }
    void listen();
    void stopListening() { m_listener.close(); }

    /// The open ones, oldest first.
    QList<Connection *> connections() const;

    /// While silent, whatever is sent is lost, as on a network that has died without a word.
    void setSilent(bool silent) { m_silent = silent; }
    void send(Connection &to, const Frame &frame) const;

signals:
    void received(standin::Connection &from, const standin::Frame &frame);

private:
    void accept();

    QTcpServer m_listener;
    quint16 m_port;
    bool m_silent = false;
};

} // namespace standin
