/*
 * Runs the system HTTP client against servers on the loopback address, with a clock moved by hand,
 * so that limits of many seconds pass at once. A test starts a request with get(), takes it on the
 * server's side with receive(), replies with respond() or by writing to the peer, and reads the
 * result through outcome(). receive() has to come before a reply, because it sets the peer. The
 * TLS test brings a server of its own and needs only get() and outcome().
 */
#include "WaitUntil.h"
#include "core/web/Feedback.h"
#include "platform/system/SystemHttpClient.h"
#include "support/CoreRig.h"
#include "support/Printers.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Outcome = HttpAnswer::Outcome;

namespace {

struct LoopbackHttp : testing::Test
{
    void SetUp() override { ASSERT_TRUE(server.listen(QHostAddress::LocalHost)); }

    QString address() const { return u"http://127.0.0.1:%1"_s.arg(server.serverPort()); }

    // Forgets the last answer first, so that outcome() cannot return a stale one when a test makes
    // several calls.
    void get(const QString &url, const FormFields &form = {})
    {
        answer.reset();
        call = http.send({.url = QUrl(url), .form = form}, [this](const HttpAnswer &result) {
            // Copied before the handle goes, so that nothing reads the result once its call is
            // released.
            answer = result;
            call.reset();
        });
    }

    /// Accepts a connection and reads its request as far as this text.
    QByteArray receive(const QByteArray &end = "\r\n\r\n")
    {
        if (!waitUntil([&] { return server.hasPendingConnections(); }))
            throw std::runtime_error("no request came");
        peer = server.nextPendingConnection();
        QByteArray request;
        // A request may arrive in pieces, so the bytes add up over the turns; a form's body can
        // come after the blank line, which is why the caller may name a later text to wait for.
        EXPECT_TRUE(waitUntil([&] { return (request += peer->readAll()).contains(end); })) << request.data();
        return request;
    }

    // Promises more bytes than it sends when missing is not 0: a body of 9 with 1 missing
    // announces 10, and the close then cuts the answer short.
    void respond(const QByteArray &status, const QByteArray &body, qsizetype missing = 0)
    {
        peer->write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(body.size() + missing) + "\r\n\r\n" + body);
        peer->disconnectFromHost();
    }

    std::optional<Outcome> outcome()
    {
        return waitUntil([&] { return answer.has_value(); }) ? std::optional(answer->outcome) : std::nullopt;
    }

    // Comes before the client, which keeps time by its clock; the call comes after the client and
    // so is destroyed before it.
    FakePlatform fake;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    SystemHttpClient http{fake.clock};
    std::unique_ptr<HttpCall> call;
    std::optional<HttpAnswer> answer;
};

TEST_F(LoopbackHttp, FormValuesSurviveInAPostAndInAQuery)
{
    const QString value = u"a+b&c%41 中"_s;
    // The plus, ampersand and percent sign are escaped, so %41 travels as %2541 and is not read as
    // A; 中 becomes its three UTF-8 bytes.
    const QByteArray encoded = "a%2Bb%26c%2541%20%E4%B8%AD";
    FakeNotices notices;
    FakeTrialDesk trial;
    Core core({fake.clock, fake.random, fake.socket, http, fake.keyStore, fake.audio, fake.location, fake.device},
              {.apiUrl = address()}, {}, notices, trial);
    FeedbackSend feedback(core);
    bool stored = false;
    QObject::connect(&feedback, &FeedbackSend::feedbackOK, [&] { stored = true; });

    feedback.loadData({}, value);
    const QByteArray request = receive("userMac=");
    EXPECT_TRUE(request.startsWith("POST /api/dataservice.ashx "));
    EXPECT_TRUE(request.contains("application/x-www-form-urlencoded"));
    EXPECT_TRUE(request.contains("&feedback.Content=" + encoded + '&')) << request.data();
    respond("200 OK", R"( {"success": true} )");
    EXPECT_TRUE(waitUntil([&] { return stored; }));

    get(address() + u"/file"_s, {{u"v"_s, value}});
    EXPECT_EQ(receive().split(' ').value(1), "/file?v=" + encoded);
}

TEST_F(LoopbackHttp, AnAnswerCountsWhateverItsStatusUnlessCutShortOrTooLong)
{
    struct Case
    {
        const char *status;
        qsizetype size;
        qsizetype missing;
        Outcome outcome;
    };
    constexpr qsizetype limit = qsizetype(4) * 1024 * 1024;
    for (const Case &c : {Case{"404 Not Found", 9, 0, Outcome::Complete},
                          {"400 Bad Request", 9, 0, Outcome::Complete},
                          {"401 Unauthorized", 9, 0, Outcome::Complete},
                          {"500 Error", 9, 0, Outcome::Complete},
                          {"200 OK", limit, 0, Outcome::Complete},
                          {"200 OK", limit + 1, 0, Outcome::IoError},
                          {"200 OK", 9, 1, Outcome::IoError}}) {
        SCOPED_TRACE(testing::Message() << c.status << ", " << c.size);
        get(address());
        receive();
        respond(c.status, QByteArray(c.size, 'x'), c.missing);
        ASSERT_EQ(outcome(), c.outcome);
        EXPECT_EQ(answer->body.size(), c.outcome == Outcome::Complete ? c.size : 0);
    }
}

TEST_F(LoopbackHttp, AStallCountsFromTheLastBytes)
{
    get(address());
    receive();
    fake.clock.advance(14s);
    peer->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nx");
    // The clock may move on only once the client has seen the bytes; until then 1 s of the old
    // limit is left, and the next step would overrun it.
    ASSERT_TRUE(waitUntil([&] { return fake.clock.timeToNext() == 15s; }));
    fake.clock.advance(14'999ms);
    EXPECT_FALSE(answer);
    fake.clock.advance(1ms);
    EXPECT_EQ(outcome(), Outcome::IoError);
}

TEST_F(LoopbackHttp, AnAnswerThatTricklesInEndsAtTheLimitOfTheCall)
{
    get(address());
    receive();
    peer->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n");
    for (Milliseconds sent = 10s; sent < SystemHttpClient::callLimit; sent += 10s) {
        fake.clock.advance(10s);
        peer->write("x");
        // The nearer limit is due next: with 20 s of the call left it is the stall limit of 15 s,
        // with 10 s left the end of the call.
        const Milliseconds left = std::min(SystemHttpClient::stallLimit, SystemHttpClient::callLimit - sent);
        ASSERT_TRUE(waitUntil([&] { return fake.clock.timeToNext() == left; }));
    }
    fake.clock.advance(9'999ms);
    EXPECT_FALSE(answer);
    fake.clock.advance(1ms);
    EXPECT_EQ(outcome(), Outcome::IoError);
}

TEST_F(LoopbackHttp, AnUntrustedCertificateIsASecurityError)
{
    const QTemporaryDir folder;
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    openssl.startCommand(u"openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout key -out cert"_s);
    ASSERT_TRUE(openssl.waitForFinished());
    QFile key(folder.filePath(u"key"_s));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(QSslCertificate::fromPath(folder.filePath(u"cert"_s)));
    tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslServer secure;
    secure.setSslConfiguration(tls);
    // Without a certificate or key the handshake would fail for another reason than the one
    // tested.
    ASSERT_FALSE(tls.localCertificate().isNull() || tls.privateKey().isNull());
    ASSERT_TRUE(secure.listen(QHostAddress::LocalHost));

    get(u"https://127.0.0.1:%1"_s.arg(secure.serverPort()));
    EXPECT_EQ(outcome(), Outcome::SecurityError);
}

} // namespace
