/*
 * Checks the TCP socket and the transport built on it over loopback connections, with a clock
 * moved by hand. The socket test dials a listener that cannot take it; the others start with the
 * transport already dialling and call accept() for the server's end, then compare frames or cut
 * the connection and watch what follows. Clock steps bring on retries and limits, while
 * waitUntil() lets real socket events through, so a test waits for the event before it moves the
 * clock on.
 */
#include "WaitUntil.h"
#include "core/bus/CommandChannel.h"
#include "platform/system/SystemTcpSocket.h"
#include "support/CoreRig.h"
#include "support/ScriptedServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// A listener that never accepts, and whose queue is full: the system drops each further attempt without a word, as
/// it drops one on a route that has gone.
class FullListener
{
public:
    FullListener()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto *generic = reinterpret_cast<sockaddr *>(&address);
        m_sockets.append(socket(AF_INET, SOCK_STREAM, 0));
        // The address names no port, so the system picks one; getsockname() writes it back into
        // the address, which the fillers below then dial.
        if (bind(m_sockets[0], generic, size) != 0 || listen(m_sockets[0], 0) != 0
            || getsockname(m_sockets[0], generic, &size) != 0)
            throw std::runtime_error("cannot listen");
        port = ntohs(address.sin_port);
        // On Linux a backlog of 0 still admits one connection: the first filler takes that place,
        // and the second already meets a full queue.
        for (int filler = 0; filler < 2; ++filler) {
            m_sockets.append(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
            // Under way, which is all that a filler needs.
            static_cast<void>(connect(m_sockets.last(), generic, size));
        }
    }
    ~FullListener()
    {
        for (const int descriptor : m_sockets)
            close(descriptor);
    }
    Q_DISABLE_COPY_MOVE(FullListener)

    quint16 port = 0;

private:
    QList<int> m_sockets;
};

TEST(SystemSocket, AnAttemptThatHangsFailsAtItsLimit)
{
    const FullListener listener;
    ManualClock clock;
    SystemTcpSocket socket(clock);
    int ends = 0;
    int ioErrors = 0;
    for (const auto end : {&TcpSocket::connected, &TcpSocket::closedByPeer, &TcpSocket::securityError})
        QObject::connect(&socket, end, [&] { ++ends; });
    QObject::connect(&socket, &TcpSocket::ioError, [&] { ++ioErrors; });

    socket.connectTo(u"127.0.0.1"_s, listener.port);
    clock.advance(SystemTcpSocket::attemptLimit - 1ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(ioErrors, 0);
    clock.advance(1ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(ioErrors, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(socket.isConnected());
}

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

    // Waits for both ends, as the server may have the connection before the transport has heard of
    // it. A failed assertion leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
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

    // The number that the first frame carries; the next one has first + 1.
    static constexpr qint32 first = INT32_MIN + 1;
    ManualClock clock;
    QTcpServer server;
    QTcpSocket *peer = nullptr;
    SystemTcpSocket socket{clock};
    CommandAssistant bus;
    CommandChannel channel{bus};
    FakeNotices notices;
    QList<Json> replies;
    QList<Json> cutOuts;
    int ioErrors = 0;
    // Last, because it uses members above and has to be destroyed before them.
    ServerData transport{socket, clock, bus, notices, [this](int, int, const Json &reply) { replies.append(reply); }};
};

TEST_F(LoopbackTransport, CarriesFramesAcrossAConnectionCutInMidFrame)
{
    transport.sendData(3, 8, R"({"a": 1})"_json);
    ASSERT_NO_FATAL_FAILURE(accept());
    expectFrame({3, 8, first}, R"({"a":1})");

    // Only 30 bytes of a frame with a body of 5000: the rest never comes, and the fragment must
    // not run into the frame that the next connection brings.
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
    // Written on the new connection, yet it must follow the frame queued on the old one, which
    // keeps the lower number.
    transport.sendData(3, 11);
    expectFrame({3, 8, first}, R"({"a":1})");
    expectFrame({3, 11, first + 1}, R"("")");
}

TEST_F(LoopbackTransport, HangsUpOnASilentServer)
{
    ASSERT_NO_FATAL_FAILURE(accept());
    clock.advance(2s);
    expectFrame({1, 1, first}, R"("")");
    // Nothing has answered the frame sent at 2 s, so by 13 s the transport ends the connection
    // from its own side.
    clock.advance(11s);
    EXPECT_EQ(cutOuts, QList<Json>{1});
    EXPECT_TRUE(waitUntil([&] { return peer->state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(LoopbackTransport, GivesUpOnAServerThatHasGone)
{
    ASSERT_NO_FATAL_FAILURE(accept());
    // Stops the listening only: the accepted connection lives until the next line closes it, and
    // the retries then find nobody.
    server.close();
    peer->disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return notices.reconnecting; }));
    for (int retry = 1; retry <= 5; ++retry) {
        clock.advance(1s);
        ASSERT_TRUE(waitUntil([&] { return ioErrors == retry; }));
    }
    EXPECT_TRUE(cutOuts.isEmpty());
    // The fifth failed retry is not yet the end: the cut-out comes a second later, and without
    // data.
    clock.advance(1s);
    EXPECT_EQ(cutOuts, QList<Json>{Json()});
}

} // namespace
