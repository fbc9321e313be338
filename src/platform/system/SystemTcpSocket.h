#pragma once

#include "platform/TcpSocket.h"

class QTcpSocket;

class SystemTcpSocket final : public TcpSocket
{
public:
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
};
