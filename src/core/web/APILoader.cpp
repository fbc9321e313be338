/*
 * Loads one JSON document over HTTP and reports the outcome by signal. A start sends the request,
 * the answer is stored or leads to a delayed retry, and a repeating check starts a new load once
 * the last answer is too old. Starting clears the time of that answer, so the check then waits
 * until another has come.
 */
#include "core/web/APILoader.h"

#include "core/util/ObjectUtil.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr Milliseconds retryDelay = 100ms;
constexpr Milliseconds reloadCheckPeriod = 5s;
} // namespace

APILoader::APILoader(HttpClient &http, Clock &clock, std::optional<Json> &result, const QUrl &url,
                     HttpRequest::Method method)
    : m_http(http)
    , m_clock(clock)
    , m_result(result)
    , m_request{.url = url, .method = method}
    , m_retry(clock)
    , m_reloadCheck(clock)
{}

void APILoader::start()
{
    m_retriesUsed = 0;
    m_answerTime.reset();
    // A retry left over from the previous load would otherwise fire later and replace the new
    // request.
    m_retry.stop();
    send();
}

void APILoader::destroy()
{
    m_reloadCheck.stop();
    m_retry.stop();
    m_call.reset();
}

void APILoader::setUpdateDelay(std::chrono::seconds delay)
{
    m_updateDelay = delay;
    // A check that is already running reads the new delay at its next turn, so it need not be
    // started again.
    if (m_reloadCheck.isActive())
        return;
    m_reloadCheck.startRepeating(reloadCheckPeriod, [this] {
        if (m_answerTime && m_clock.elapsed() - *m_answerTime > m_updateDelay)
            start();
    });
}

void APILoader::send()
{
    m_call = m_http.send(m_request, [this](const HttpAnswer &answer) { onAnswer(answer); });
}

void APILoader::onAnswer(const HttpAnswer &answer)
{
    // Failures set the time too, so with reloading on, a failed load is also repeated after the
    // delay.
    m_answerTime = m_clock.elapsed();
    switch (answer.outcome) {
    case HttpAnswer::Outcome::Complete:
        if (const Json document = ObjectUtil::answerJson(answer.body); !document.isMissing()) {
            m_result = document;
            emit loaded(document);
        } else {
            // The result keeps the last document that could be read.
            emit failed(u"解析数据失败!"_s);
        }
        break;
    case HttpAnswer::Outcome::SecurityError:
        emit failed(u"连接服务器失败，出现安全性错误!"_s);
        break;
    case HttpAnswer::Outcome::IoError:
        // With a count of 2, the third I/O error in a row is the one reported.
        if (m_retriesUsed < m_retryTimes) {
            ++m_retriesUsed;
            m_retry.start(retryDelay, [this] { send(); });
        } else {
            emit failed(u"连接服务器失败，请检查网络!"_s);
        }
        break;
    }
}
