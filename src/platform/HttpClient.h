#pragma once

#include <QList>
#include <QUrl>

#include <functional>
#include <memory>

using FormFields = QList<std::pair<QString, QString>>;

/// The fields as "application/x-www-form-urlencoded", with every reserved character escaped.
QByteArray encodeForm(const FormFields &fields);

struct HttpRequest
{
    enum class Method { Get, Post };

    QUrl url;
    Method method = Method::Get;
    /// The query of a GET, the body of a POST.
    FormFields form;
    /// Empty for the platform's own.
    QByteArray userAgent;
};

struct HttpAnswer
{
    /// An answer is complete whatever its HTTP status.
    enum class Outcome { Complete, IoError, SecurityError };

    Outcome outcome = Outcome::IoError;
    QByteArray body;
};

/// A request in flight. Destroying it cancels the request, and may be done from within its handler.
class HttpCall
{
public:
    virtual ~HttpCall() = default;
};

class HttpClient
{
public:
    using Handler = std::function<void(const HttpAnswer &)>;

    virtual ~HttpClient() = default;

    /// The handler runs once, never inside this call.
    [[nodiscard]] virtual std::unique_ptr<HttpCall> send(const HttpRequest &request, Handler handler) = 0;
};
