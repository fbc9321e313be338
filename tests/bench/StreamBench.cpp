// The way from the socket to the bus.

#include "bench/Report.h"
#include "core/bus/CommandChannel.h"
#include "core/model/Vocabulary.h"
#include "support/CoreRig.h"
#include "support/ScriptedServer.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

class Stream : public testing::Test, public CoreRig
{
protected:
    Stream()
    {
        core.connectServer();
        clock.runDue();
        m_channel.open();
        m_channel.addCommand(CommandOfGame::BET_POOL_INFO,
                             [this](const Command &command) { m_pushesHeard += command.data.isObject(); });

        QJsonArray stakes;
        for (const int zone : ZoneCode::all)
            stakes.append(QJsonObject{{"a", zone}, {"sg", zone * 150}});
        pool = QJsonDocument(QJsonObject{{"pl", stakes}}).toJson(QJsonDocument::Compact);
        push = ScriptedServer::frame(CommandOfGame::BET_POOL_INFO, pool);
    }

    /// The ms that it takes to receive bytes which end in one pool push.
    double receive(const QByteArray &bytes, int repeats)
    {
        m_pushesHeard = 0;
        const Stopwatch watch;
        for (int i = 0; i < repeats; ++i) {
            socket.deliver(bytes);
            clock.runDue();
        }
        const double time = watch.milliseconds();
        EXPECT_EQ(m_pushesHeard, repeats);
        return time / repeats;
    }

    QByteArray pool;
    QByteArray push;

private:
    CommandChannel m_channel{core.bus};
    int m_pushesHeard = 0;
};

TEST_F(Stream, PoolPushes)
{
    constexpr int repeats = 200;
    const auto parse = [this] {
        int parsed = 0;
        const Stopwatch watch;
        for (int i = 0; i < repeats; ++i)
            parsed += QJsonDocument::fromJson(pool).isObject();
        return watch.milliseconds() / parsed * 1000;
    };
    const auto dispatch = [this] { return receive(push, repeats) * 1000; };
    Report::ratio("pool push, bytes to bus command", interleave(201, dispatch, parse), "us", "parsing its JSON", 1.5);
}

/// Noise, strewn with markers that break off and with whole ones before a length that cannot be.
QByteArray rubbish(qsizetype size)
{
    QRandomGenerator random(1);
    QByteArray bytes;
    while (bytes.size() < size) {
        bytes += SocketFrame::head.first(random.bounded(1, 9)).toByteArray() + '\xff';
        for (int noise = random.bounded(3, 40); noise > 0; --noise)
            bytes += static_cast<char>(random.bounded(256));
    }
    return bytes;
}

TEST_F(Stream, Rubbish)
{
    // The smaller is repeated, so that both run long enough to be interrupted equally often.
    const auto skipping = [this](qsizetype size, int repeats) {
        return [this, repeats, bytes = rubbish(size) + push] { return receive(bytes, repeats); };
    };
    Report::ratio("4 MB of rubbish in the stream", interleave(101, skipping(4'000'000, 1), skipping(400'000, 10)), "ms",
                  "a tenth as much", 12);
}

} // namespace
