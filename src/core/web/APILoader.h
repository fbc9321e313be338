#pragma once

#include "core/util/Json.h"
#include "platform/HttpClient.h"
#include "platform/Timer.h"

#include <QObject>

/// Fetches one JSON document, with retries and a periodic reload if asked for.
class APILoader : public QObject
{
    Q_OBJECT

public:
    /// Each document read is kept in `result`, which outlives the loader.
    APILoader(HttpClient &http, Clock &clock, std::optional<Json> &result, const QUrl &url,
              HttpRequest::Method method = HttpRequest::Method::Get);

    void start();
    /// Stops the reload and cancels what is in flight.
    void destroy();

    /// How often an I/O error is met with another attempt.
    void setRetryTimes(int count) { m_retryTimes = count; }
    void addParam(const QString &name, const QString &value) { m_request.form.append({name, value}); }
    void addParam(const QString &name, const QStringList &values) { addParam(name, values.join(u'|')); }
    /// Drops the fields.
    void reset() { m_request.form.clear(); }

    std::chrono::seconds updateDelay() const { return m_updateDelay; }
    /// From now on the document is fetched again once its last answer is older than this.
    void setUpdateDelay(std::chrono::seconds delay);

signals:
    void loaded(const Json &document);
    /// With a text for the user.
    void failed(const QString &reason);

private:
    void send();
    void onAnswer(const HttpAnswer &answer);

    HttpClient &m_http;
    Clock &m_clock;
    std::optional<Json> &m_result;
    HttpRequest m_request;
    std::unique_ptr<HttpCall> m_call;
    Timer m_retry;
    Timer m_reloadCheck;
    int m_retryTimes = 0;
    int m_retriesUsed = 0;
    std::chrono::seconds m_updateDelay{};
    /// None while a load is under way.
    std::optional<Milliseconds> m_answerTime;
};
