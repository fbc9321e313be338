#pragma once

#include <QMap>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>

namespace standin {

struct WebRequest
{
    QString method;
    QString path;                   ///< Without the query.
    QMap<QString, QString> headers; ///< By lower-case name.
    QMap<QString, QString> form;    ///< The body's fields, decoded.
};

/// As much HTTP as the client needs, on loopback: one request per connection, its body sized by Content-Length.
class WebServer
{
public:
    /// Gives the JSON text of the answer, or nothing for a 404.
    using Handler = std::function<std::optional<QByteArray>(const WebRequest &)>;

    /// Listens at once; port 0 takes any free one.
    WebServer(quint16 port, Handler handler);

    bool isListening() const { return m_listener.isListening(); }
    QUrl url() const;

private:
    void accept();
    void read(QTcpSocket &socket) const;

    Handler m_handler;
    QTcpServer m_listener;
};

} // namespace standin
