#pragma once

#include <QObject>

/// A TCP client. An attempt or a connection ends with one of the three signals of loss, unless the client ends it.
class TcpSocket : public QObject
{
    Q_OBJECT

public:
    /// Gives up any earlier attempt or connection without a signal.
    virtual void connectTo(const QString &host, quint16 port) = 0;
    /// Closes the connection, if there is one, without a signal. An attempt in progress goes on.
    virtual void close() = 0;
    virtual bool isConnected() const = 0;
    /// Writes and flushes. False when nothing was written because the connection has gone, even when its signal of
    /// loss is still to come.
    [[nodiscard]] virtual bool write(const QByteArray &bytes) = 0;

signals:
    void connected();
    void received(const QByteArray &bytes);
    void closedByPeer();
    void ioError();
    void securityError();
};
