#pragma once

#include "platform/TcpSocket.h"
#include "platform/Timer.h"

class QTcpSocket;

/// An attempt that has not connected within `attemptLimit`, the lookup of the host included, fails as an I/O error.
class SystemTcpSocket final : public TcpSocket
{
public:
    /// Qt's own limit is a minute, and a server whose queue is full, or a lost route, takes all of it.
    static constexpr Milliseconds attemptLimit{15'000};

    explicit SystemTcpSocket(Clock &clock);
    ~SystemTcpSocket() override;

    void connectTo(const QString &host, quint16 port) override;
    void close() override;
    bool isConnected() const override { return m_connected; }
    bool write(const QByteArray &bytes) override;

    /// The client's end of the connection; 0 without one.
    quint16 localPort() const;

private:
    void release();
    void reportLoss(int socketError);

    /// A new one for each attempt, so that nothing of an earlier connection is ever heard again.
    QTcpSocket *m_socket = nullptr;
    bool m_connected = false;
    Timer m_attempt;
};
