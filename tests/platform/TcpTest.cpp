#include "WaitUntil.h"
#include "core/bus/CommandChannel.h"
#include "platform/system/SystemTcpSocket.h"
#include "support/CoreRig.h"
#include "support/ScriptedServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct LoopbackTransport : testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        channel.open();
        channel.addCommand(CommandOfComponent::CONNECT_CUT_OUT, [this](const Command &c) { cutOuts.append(c.data); });
        channel.addCommand(CommandOfComponent::CONNECT_IO_ERROR, [this](const Command &) { ++ioErrors; });
        transport.connect(u"127.0.0.1"_s, server.serverPort());
    }

    void accept()
    {
        ASSERT_TRUE(waitUntil([&] { return server.hasPendingConnections() && transport.connected(); }));
        peer = server.nextPendingConnection();
    }

    void expectFrame(const PayloadHeader &header, const QByteArray &body)
    {
        const QByteArray frame = SocketFrame::wrap(header.toBytes() + body);
        ASSERT_TRUE(waitUntil([&] { return peer->bytesAvailable() >= frame.size(); }));
        EXPECT_EQ(peer->read(frame.size()), frame);
    }

    static constexpr qint32 first = INT32_MIN + 1;
    ManualClock clock;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    SystemTcpSocket socket;
    CommandAssistant bus;
    CommandChannel channel{bus};
    FakeNotices notices;
    QList<Json> replies;
    QList<Json> cutOuts;
    int ioErrors = 0;
    ServerData transport{socket, clock, bus, notices, [this](int, int, const Json &reply) { replies.append(reply); }};
};

TEST_F(LoopbackTransport, CarriesFramesAcrossAConnectionCutInMidFrame)
{
    transport.sendData(3, 8, R"({"a": 1})"_json);
    ASSERT_NO_FATAL_FAILURE(accept());
    expectFrame({3, 8, first}, R"({"a":1})");

    peer->write(ScriptedServer::frame(3008, QByteArray(5000, ' ')).first(30));
    peer->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return notices.reconnecting; }));
    EXPECT_TRUE(notices.toasts.contains(u"连接中断！"_s));

    clock.advance(1s);
    ASSERT_NO_FATAL_FAILURE(accept());
    const QByteArray text(300'000, 'x');
    peer->write(ScriptedServer::frame(1011, R"({"ct":")" + text + R"("})"));
    ASSERT_TRUE(waitUntil([&] { return clock.runDue() || !replies.isEmpty(); }));
    EXPECT_EQ(replies.value(0)["ct"].value().toString().size(), text.size());
    EXPECT_FALSE(notices.reconnecting);
}

TEST_F(LoopbackTransport, QueuesWhatIsWrittenBeforeTheNewsOfTheServersClose)
{
    ASSERT_NO_FATAL_FAILURE(accept());
    // The connection's own socket has seen the close at once; the news of it reaches the transport a turn later.
    auto *connection = socket.findChild<QTcpSocket *>();
    ASSERT_TRUE(connection);
    QObject::connect(connection, &QTcpSocket::disconnected, [this] {
        EXPECT_TRUE(transport.connected()) << "the moment has passed";
        transport.sendData(3, 8, R"({"a": 1})"_json);
    });
    peer->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return notices.reconnecting; }));

    clock.advance(1s);
    ASSERT_NO_FATAL_FAILURE(accept());
    transport.sendData(3, 11);
    expectFrame({3, 8, first}, R"({"a":1})");
    expectFrame({3, 11, first + 1}, R"("")");
}

TEST_F(LoopbackTransport, HangsUpOnASilentServer)
{
    ASSERT_NO_FATAL_FAILURE(accept());
    clock.advance(2s);
    expectFrame({1, 1, first}, R"("")");
    clock.advance(11s);
    EXPECT_EQ(cutOuts, QList<Json>{1});
    EXPECT_TRUE(waitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(LoopbackTransport, GivesUpOnAServerThatHasGone)
{
    ASSERT_NO_FATAL_FAILURE(accept());
    server.close();
    peer->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return notices.reconnecting; }));
    for (int retry = 1; retry <= 5; ++retry) {
        clock.advance(1s);
        ASSERT_TRUE(waitUntil([&] { return ioErrors == retry; }));
    }
    EXPECT_TRUE(cutOuts.isEmpty());
    clock.advance(1s);
    EXPECT_EQ(cutOuts, QList<Json>{Json()});
}

} // namespace
