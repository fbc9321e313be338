// How soon the client answers a finger or a reply.

#include "bench/Frames.h"
#include "platform/system/SystemTcpSocket.h"
#include "screens/room/RoomFixture.h"

#include <QJsonDocument>
#include <QQuickWindow>
#include <QTcpServer>
#include <QtCore/qtestsupport_core.h>
#include <QtTest/qtestmouse.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Response = RoomFixture;

TEST_F(Response, Bet)
{
    logIn(R"({"un": "player1", "pun": "banker", "g": 0, "gg": 10000, "sbs": 1, "sbb": 5000})"_json);
    screen().advance(500ms);
    answerJoin(R"({"s": 2, "nt": 180000})"_json);
    screen().tap("coin3");
    Frames frames(context());

    // What the client writes goes through a real socket before the watch is read.
    QTcpServer sink;
    SystemTcpSocket wire{clock};
    ASSERT_TRUE(sink.listen(QHostAddress::LocalHost));
    wire.connectTo(u"127.0.0.1"_s, sink.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return wire.isConnected(); }));
    Stopwatch sinceRelease;
    double written = 0;
    QByteArray request;
    // The capture copies the old callback before the new one replaces it, so the scripted server
    // still gets the bytes. The watch is read before that call, which keeps the server's work out
    // of the figure.
    socket.onWritten = [&, toServer = socket.onWritten](const QByteArray &bytes) {
        wire.write(bytes);
        written = sinceRelease.milliseconds();
        request = bytes;
        toServer(bytes);
    };

    const auto bet = [&] {
        screen().advance(500ms);
        screen().press("zone1");
        frames.draw();
        server.takeRequests();
        const QPoint finger = screen().geometry("zone1").center().toPoint();
        // The watch starts again only here, after the press, its frame and the search for the
        // zone.
        sinceRelease = {};
        // The release is handled within this call, so `written` is set by the time the reply goes
        // out.
        QTest::mouseRelease(&frames.window(), Qt::LeftButton, {}, finger);
        server.answer(CommandOfGame::BET, R"({"f": 0, "a": 1, "g": 10, "sg": 10, "tg": 10})"_json);
        return written;
    };
    // The yardstick writes the very bytes of the last bet; interleave() runs the bet first, so
    // there is one even in the warm-up.
    const Medians times = interleave(201, bet, [&] {
        const Stopwatch watch;
        wire.write(request);
        return watch.milliseconds();
    });
    // The callback refers to locals of this test, while the socket belongs to the fixture and
    // outlives them.
    socket.onWritten = {};
    Report::row("tap released to bet written", Report::figure(times.subject, "ms"),
                Report::figure(times.yardstick, "ms, the write alone"), "under 2 ms", times.subject < 2);
}

QByteArray memberList(int count)
{
    QJsonObject member = R"({"pun": "banker", "g": -120.5, "tr": 35, "llt": 1710592200000, "ss": 0, "sp": 0.99, "mp": 5,
        "bp": 8, "gg": 10000, "sbs": 1, "sbb": 5000, "mbs": 1, "mbb": 1000, "rm": ""})"_json.value()
                             .toObject();
    QJsonArray members;
    for (int id = 1; id <= count; ++id) {
        member["id"] = id;
        member["un"] = u"player%1"_s.arg(id);
        member["nn"] = u"阿明%1"_s.arg(id);
        // Scatters the amounts between 1000 and 9999, out of step with the ids: 8919 for the first
        // member, 7838 for the second.
        member["ug"] = 1000 + id * 7919 % 9000;
        members.append(member);
    }
    const QJsonObject reply{{"f", 0}, {"tc", count}, {"pl", members}};
    return ScriptedServer::frame(CommandOfMember::CHILD_PLAYER_LIST,
                                 QJsonDocument(reply).toJson(QJsonDocument::Compact));
}

TEST_F(Response, List)
{
    logIn(R"({"id": 1, "un": "banker", "mgg": 6000, "gg": 4000})"_json);
    Frames frames(context());

    // From the bytes of the reply to the frame with its rows, in a view that has just opened.
    const auto show = [&](const QByteArray &reply) {
        for (const char *entry : {"BottomButtonBar/tab4", "BottomButtonBar/tab0"}) {
            screen().tap(entry);
            screen().advance(300ms);
            frames.draw();
        }
        server.takeRequests();
        // Covers delivery, settling and the frame that time() draws afterwards. The change of tabs
        // above stays outside.
        const auto time = frames.time([&] {
            socket.deliver(reply);
            screen().settle();
        });
        EXPECT_TRUE(time && screen().shows("cpn_dataGroup/row4"));
        return time.value_or(0);
    };
    // Each reply is built once, when it is bound, and so costs the measured time nothing. The long
    // list has fifty times the members but may take only half as long again.
    const Medians times = interleave(41, std::bind(show, memberList(500)), std::bind(show, memberList(10)));
    Report::ratio("list of 500 members to first frame", times, "ms", "list of 10", 1.5);
}

} // namespace
