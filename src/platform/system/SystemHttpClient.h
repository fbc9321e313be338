#pragma once

#include "platform/Clock.h"
#include "platform/HttpClient.h"

class QNetworkAccessManager;

/// HTTP and HTTPS with certificates checked. A request that stalls, an answer that grows too long, and one that has not
/// come whole within `callLimit`, however it trickles in, are I/O errors.
class SystemHttpClient final : public HttpClient
{
public:
    static constexpr Milliseconds stallLimit{15'000};
    static constexpr Milliseconds callLimit{60'000};
    static constexpr qsizetype answerLimit = qsizetype(4) * 1024 * 1024;

    explicit SystemHttpClient(Clock &clock);
    ~SystemHttpClient() override;

    std::unique_ptr<HttpCall> send(const HttpRequest &request, Handler handler) override;

private:
    Clock &m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
};
