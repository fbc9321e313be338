/*
 * Accepts TCP connections on a loopback port and passes the frames from all of them on through one
 * signal. Each accepted socket is wrapped in a Connection with the server as its parent, and those
 * children are the only list of connections kept. Replies go back through send(), which drops them
 * while the server is silent.
 */
#include "standin/GameServer.h"

#include <QNetworkProxy>

namespace standin {

GameServer::GameServer(quint16 port)
    : m_port(port)
{
    m_listener.setProxy(QNetworkProxy::NoProxy);
    connect(&m_listener, &QTcpServer::newConnection, this, &GameServer::accept);
    listen();
}

void GameServer::listen()
{
    if (isListening())
        return;
    // With port 0 the system picks one. Storing it makes a later listen() ask for that same port
    // again.
    if (m_listener.listen(QHostAddress::LocalHost, m_port))
        m_port = m_listener.serverPort();
    else
        qWarning("Cannot listen on game port %d: %s", m_port, qPrintable(m_listener.errorString()));
}

QList<Connection *> GameServer::connections() const
{
    auto all = findChildren<Connection *>(Qt::FindDirectChildrenOnly);
    // A closed connection may still be a child of the server, so it is filtered out here.
    all.removeIf([](const Connection *connection) { return !connection->isOpen(); });
    return all;
}

void GameServer::send(Connection &to, const Frame &frame) const
{
    if (!m_silent)
        to.send(frame);
}

void GameServer::accept()
{
    // Takes every connection that is waiting, not just one per signal.
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        auto *connection = new Connection(socket, this);
        connect(connection, &Connection::received, this,
                [this, connection](const Frame &frame) { emit received(*connection, frame); });
    }
}

} // namespace standin
