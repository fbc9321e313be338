/*
 * Checks how frames are cut from a byte stream, and how requests and connections behave through
 * loss, failure and silence. The connection tests use a fake socket and a clock that moves only
 * when told to, so retries and heartbeats can be counted exactly.
 */
#include "core/bus/CommandChannel.h"
#include "support/CoreRig.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

TEST(Frames, AreCutFromRubbishAndDamageHoweverTheBytesArrive)
{
    const QByteArray head = QByteArray::fromHex("5452564448454144");
    const auto frame = [&](const char *length, const char *rest) { return head + QByteArray::fromHex(length) + rest; };
    // A length of ffffffff and one of 00400001, a byte over 4 MiB, are refused, and the search for
    // a mark goes on. The stray "TRV" is the start of a mark broken off by a real one. The last
    // long frame is exactly 4 MiB and so is awaited, which makes the frame "x" part of its body
    // and not a payload.
    const QByteArray stream = "xTT" + frame("00000003", "one") + frame("ffffffff", "") + frame("00000000", "")
                              + frame("00400001", "TRV") + frame("00000003", "two")
                              + frame("00400000", "the longest allowed, so still awaited:") + frame("00000001", "x");
    // Runs from one byte at a time to the whole stream at once, so each mark and length gets split
    // at each place.
    for (qsizetype step = 1; step <= stream.size(); ++step) {
        FrameReader reader;
        QByteArrayList payloads;
        for (qsizetype at = 0; at < stream.size(); at += step) {
            reader.append(stream.mid(at, step));
            while (const auto payload = reader.next())
                payloads.append(*payload);
        }
        ASSERT_EQ(payloads, (QByteArrayList{"one", "", "two"})) << step;
    }
}

struct Transport : testing::Test, CoreRig
{
    Transport()
    {
        channel.open();
        channel.addCommand(CommandOfComponent::CONNECT_CUT_OUT, [this](const Command &c) { cutOuts.append(c.data); });
    }

    void connect()
    {
        core.connectServer();
        clock.runDue();
    }

    ScriptedServer server{socket, clock};
    CommandChannel channel{core.bus};
    QList<Json> cutOuts;
};

TEST_F(Transport, TheQueueIsBoundedAndLeavesBeforeTheConnectionIsAnnounced)
{
    channel.addCommand(CommandOfComponent::CONNECT_SUCCESS, [&](const Command &) { core.serverGame.joinGame(); });
    for (int i = 0; i < 1030; ++i)
        core.serverGame.cancleBet(i);
    connect();
    const auto requests = server.takeRequests();
    // Of the 1030 requests the first 1024 are kept, 0 to 1023, and the last six are dropped. The
    // handler's 3001 comes after them, so the queue was written before the success was announced.
    ASSERT_EQ(requests.size(), 1025U);
    EXPECT_EQ(requests[1023].body, R"({"a": 1023})"_json);
    EXPECT_EQ(requests[1024].code, 3001);
}

TEST_F(Transport, WhatIsWrittenBeforeTheNewsOfALossWaitsForTheNextConnection)
{
    connect();
    // The client has not yet heard of the loss when it sends the next two requests.
    socket.hangUp();
    core.serverGame.bet(10, 1);
    core.serverGame.cancleBet(1);
    EXPECT_TRUE(server.takeRequests().empty());

    clock.advance(MySocket::retryDelay);
    clock.runDue();
    EXPECT_EQ(socket.dialled.size(), 2);
    EXPECT_EQ(server.takeRequests(),
              (ScriptedServer::Requests{{3008, R"({"g": 10, "a": 1})"_json}, {3017, R"({"a": 1})"_json}}));
}

TEST_F(Transport, GivingUpDropsTheQueue)
{
    socket.attempts = FakeSocket::Attempts::Fail;
    core.serverGame.bet(10, 1);
    connect();
    clock.advance(6s);
    // The first attempt and five retries. Giving up is announced without data, while the silence
    // test below gets a 1.
    EXPECT_EQ(socket.dialled.size(), 6);
    EXPECT_EQ(cutOuts, QList<Json>{Json()});
    EXPECT_FALSE(notices.reconnecting);

    socket.attempts = FakeSocket::Attempts::Succeed;
    connect();
    EXPECT_TRUE(server.takeRequests().empty());
}

TEST_F(Transport, SilenceWarnsThenEndsTheConnectionAndIsNotHeldAgainstTheNext)
{
    server.answersHeartbeats = false;
    connect();
    // Drops toasts from connecting, which would spoil the count.
    notices.toasts.clear();
    clock.advance(12s);
    EXPECT_EQ(server.heartbeats, 1);
    EXPECT_EQ(notices.toasts.size(), 5);
    EXPECT_EQ(notices.toasts.value(0), u"网络延迟 6.0秒"_s);
    EXPECT_TRUE(cutOuts.isEmpty());
    clock.advance(1s);
    EXPECT_EQ(cutOuts, QList<Json>{1});
    clock.advance(60s);
    // A connection ended by silence is not dialled again by itself, unlike a lost one.
    EXPECT_EQ(socket.dialled.size(), 1);

    server.answersHeartbeats = true;
    connect();
    clock.advance(60s);
    EXPECT_TRUE(socket.isConnected());
    // One from the silent connection and thirty from these 60 seconds.
    EXPECT_EQ(server.heartbeats, 31);
}

} // namespace
