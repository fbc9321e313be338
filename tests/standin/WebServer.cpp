/*
 * Serves small form requests: each accepted socket calls `read` when bytes come in, and `read`
 * does nothing until `parseRequest` finds a complete head and body. The handler's answer then goes
 * out as a 200, or as a 404 when there is none, and the connection is closed.
 */
#include "standin/WebServer.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <utility>

namespace standin {
namespace {

QMap<QString, QString> parseForm(QByteArray body)
{
    QMap<QString, QString> fields;
    // Splitting and replacing come before decoding, so encoded signs survive as data: `a%2Bb+c`
    // becomes `a+b c`, and `%26` does not end a field.
    const auto pairs = body.replace('+', ' ').split('&');
    for (const QByteArray &pair : pairs) {
        // Pairs without a name or without `=` are skipped, `a=` gives an empty text, and a
        // repeated name keeps its last value.
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            fields[QUrl::fromPercentEncoding(pair.first(equals))] = QUrl::fromPercentEncoding(pair.sliced(equals + 1));
    }
    return fields;
}

/// Nothing until the whole request has arrived.
std::optional<WebRequest> parseRequest(const QByteArray &bytes)
{
    constexpr QByteArrayView blankLine = "\r\n\r\n";
    const qsizetype headSize = bytes.indexOf(blankLine);
    if (headSize < 0)
        return std::nullopt;

    QStringList lines = QString::fromLatin1(bytes.first(headSize)).split("\r\n");
    const QString requestLine = lines.takeFirst();
    WebRequest request;
    request.method = requestLine.section(' ', 0, 0);
    request.path = requestLine.section(' ', 1, 1).section('?', 0, 0);
    // Only the first colon separates, so `Host: localhost:80` keeps its port. Lower-casing the
    // name lets the length be found below however the client spells it.
    for (const QString &line : std::as_const(lines))
        request.headers[line.section(':', 0, 0).toLower()] = line.section(':', 1).trimmed();

    const QByteArray body = bytes.sliced(headSize + blankLine.size());
    // A missing length reads as 0, so a GET is complete at the blank line.
    if (body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    request.form = parseForm(body);
    return request;
}

QByteArray response(const std::optional<QByteArray> &json)
{
    const QByteArray body = json.value_or("{}");
    return QByteArray(json ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found")
           + "\r\nContent-Type: application/json; charset=utf-8\r\nConnection: close\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

WebServer::WebServer(quint16 port, Handler handler)
    : m_handler(std::move(handler))
{
    // Keeps a proxy set for the whole application from applying to this listener.
    m_listener.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this] { accept(); });
    if (!m_listener.listen(QHostAddress::LocalHost, port))
        qWarning("Cannot listen on web port %d: %s", port, qPrintable(m_listener.errorString()));
}

QUrl WebServer::url() const
{
    return QUrl(QString("http://127.0.0.1:%1").arg(m_listener.serverPort()));
}

void WebServer::accept()
{
    // One signal can stand for several waiting connections, so all are taken.
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(*socket); });
        // The listener owns the socket and would otherwise keep it until its own end.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void WebServer::read(QTcpSocket &socket) const
{
    // Peeking leaves a request that is not complete in the socket's own buffer.
    const auto request = parseRequest(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    // Empties the buffer, so that a later `readyRead` cannot serve the same request twice.
    socket.skip(socket.bytesAvailable());
    socket.write(response(m_handler(*request)));
    socket.flush();
    // Closes only after the written bytes have been sent.
    socket.disconnectFromHost();
}

} // namespace standin
