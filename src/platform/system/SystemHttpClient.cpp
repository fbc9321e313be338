/*
 * Sends requests through one QNetworkAccessManager, made at the first send, and returns for each a
 * Call that gathers the answer. A Call ends when the reply finishes, the body outgrows its limit,
 * the stall timer runs out or the deadline passes. Each of these goes through finish, which lets
 * go of the reply and the timers before it calls the handler, so the handler hears once.
 * Destroying the Call earlier ends it without a word to the handler.
 */
#include "platform/system/SystemHttpClient.h"

#include "platform/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <utility>

namespace {

using Outcome = HttpAnswer::Outcome;

// A 404 carries an error but also a status, so it is Complete; a refused connection has no status
// and is an IoError.
Outcome outcomeOf(const QNetworkReply &reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError)
        return Outcome::SecurityError;
    // Qt counts a status of 400 or above as an error of content or of the server; that answer arrived all the same.
    const bool statusOnly = error >= QNetworkReply::ContentAccessDenied
                            && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    return error == QNetworkReply::NoError || statusOnly ? Outcome::Complete : Outcome::IoError;
}

class Call final : public QObject, public HttpCall
{
public:
    Call(QNetworkReply *reply, Clock &clock, HttpClient::Handler handler)
        : m_reply(reply)
        , m_stall(clock)
        , m_deadline(clock)
        , m_handler(std::move(handler))
    {
        reply->setReadBufferSize(SystemHttpClient::answerLimit);
        connect(reply, &QNetworkReply::readyRead, this, &Call::read);
        connect(reply, &QNetworkReply::finished, this, [this] { finish(outcomeOf(*m_reply)); });
        watchForStall();
        m_deadline.start(SystemHttpClient::callLimit, [this] { finish(Outcome::IoError); });
    }

    ~Call() override { release(); }

private:
    // Started anew by each portion, while the deadline runs on from the constructor: a byte every
    // 10 s never meets the 15 s limit, but the call still ends at 60 s.
    void watchForStall()
    {
        m_stall.start(SystemHttpClient::stallLimit, [this] { finish(Outcome::IoError); });
    }

    void read()
    {
        m_body += m_reply->readAll();
        // A body of exactly `answerLimit` still passes.
        if (m_body.size() > SystemHttpClient::answerLimit)
            finish(Outcome::IoError);
        else
            watchForStall();
    }

    void finish(Outcome outcome)
    {
        release();
        // Moved to the stack: the handler may destroy this call.
        const HttpAnswer answer{outcome, outcome == Outcome::Complete ? std::move(m_body) : QByteArray()};
        // The handler is taken out of the member first, and nothing of this object is touched
        // after the call, as it may be gone.
        std::exchange(m_handler, {})(answer);
    }

    void release()
    {
        m_stall.stop();
        m_deadline.stop();
        // This can run inside one of the reply's own signals, hence deleteLater. Disconnecting
        // first keeps later signals away, and a second release finds null.
        if (auto *reply = std::exchange(m_reply, nullptr)) {
            reply->disconnect(this);
            reply->deleteLater();
        }
    }

    QNetworkReply *m_reply;
    Timer m_stall;
    Timer m_deadline;
    HttpClient::Handler m_handler;
    QByteArray m_body;
};

} // namespace

SystemHttpClient::SystemHttpClient(Clock &clock)
    : m_clock(clock)
{}

SystemHttpClient::~SystemHttpClient() = default;

std::unique_ptr<HttpCall> SystemHttpClient::send(const HttpRequest &request, Handler handler)
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    const QByteArray form = encodeForm(request.form);
    QUrl url = request.url;
    // The form replaces any query the URL already had; without form fields that query stays.
    if (request.method == HttpRequest::Method::Get && !form.isEmpty())
        url.setQuery(QString::fromLatin1(form));

    QNetworkRequest networkRequest(url);
    if (!request.userAgent.isEmpty())
        networkRequest.setRawHeader("User-Agent", request.userAgent);

    QNetworkReply *reply = nullptr;
    if (request.method == HttpRequest::Method::Post) {
        networkRequest.setRawHeader("Content-Type", "application/x-www-form-urlencoded");
        reply = m_network->post(networkRequest, form);
    } else {
        reply = m_network->get(networkRequest);
    }
    return std::make_unique<Call>(reply, m_clock, std::move(handler));
}
