#pragma once

#include "core/net/SocketFrame.h"
#include "platform/Timer.h"

#include <QByteArrayList>
#include <QObject>

class TcpSocket;

/// The connection to the game server: frames in both directions, a queue while it is down, and retries.
class MySocket : public QObject
{
    Q_OBJECT

public:
    static constexpr int retryLimit = 5;
    static constexpr Milliseconds retryDelay{1000};
    static constexpr qsizetype queueLimit = 1024;

    MySocket(TcpSocket &socket, Clock &clock);

    void connectTo(const QString &host, quint16 port);
    /// Ends the connection and the retries. Queued payloads wait for the next connection.
    void close();
    bool isConnected() const;

    /// Writes the payload now, or queues it. False when the queue is full and the payload is refused.
    bool sendByteArray(const QByteArray &payload);
    void sendString(const QString &text);

    bool reconnectOnLoss() const { return m_reconnectOnLoss; }
    void setReconnectOnLoss(bool reconnect) { m_reconnectOnLoss = reconnect; }

signals:
    /// The queued payloads have been written by now.
    void connected();
    /// One at a time, in order of arrival, never inside the notification that brought the bytes.
    void payloadReceived(const QByteArray &payload);
    void closedByPeer();
    void ioError();
    void securityError();
    /// A retry has been scheduled.
    void startReconnect();
    /// The retries ran out, and the queue was dropped.
    void connectCutOut();

private:
    void onConnected();
    void onReceived(const QByteArray &bytes);
    void onLost();
    void retry();

    TcpSocket &m_socket;
    ScopedClock m_clock;
    Timer m_retry{m_clock};
    FrameReader m_reader;
    QByteArrayList m_queuedFrames;
    QString m_host;
    quint16 m_port = 0;
    int m_attempts = 0;
    bool m_reconnectOnLoss = false;
};
