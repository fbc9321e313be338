/*
 * Checks the client's side of the message protocol over a fake socket: what each request writes,
 * which handlers each incoming frame reaches, and what a login and later pushes leave in the
 * session. The first two tests run a table through one connection, so state such as the busy flag,
 * the written bytes and the handlers has to be reset for each row. The rig supplies the socket,
 * the clock, the notices and the trial recorder that the tests read.
 */
#include "core/bus/CommandChannel.h"
#include "core/util/ObjectUtil.h"
#include "support/CoreRig.h"
#include "support/ScriptedServer.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CommandOfComponent;

namespace {

struct Protocol : testing::Test, CoreRig
{
    Protocol()
    {
        // Connecting leaves work to the fake clock, so it has to run before a test can expect its
        // requests to be written at once.
        core.connectServer();
        clock.runDue();
        channel.open();
    }

    // Built after the CoreRig base and destroyed before it, so the bus it refers to outlives it.
    CommandChannel channel{core.bus};
};

TEST_F(Protocol, EveryRequestHasItsCodeBodyAndBusyIndicator)
{
    // When the busy indicator goes up: not at all, before the bytes are written, or between the
    // writing and the return of the call.
    enum Busy { Never, Before, After };
    struct Request
    {
        int code;
        Busy busy;
        QByteArray body;
        std::function<void()> send;
    };
    const QString a = u"a"_s;
    const QString b = u"b"_s;
    const QByteArray none = R"("")";
    // Bodies are compared after parsing, so their spacing is free. Some rows show values that the
    // caller did not pass: addPlay({}) fills in its limits, and getAgentSubPlayer() asks for page
    // values 0 and 499. financeStat stands here twice because its argument changes its manner: 0
    // is sent as "t" 1 without the indicator, 2 is sent as 2 with it.
    const Request requests[]{
        {1001, Never, none, [&] { core.serverCommon.ping(); }},
        {1002, After, R"({"un":"a","ps":"b"})", [&] { core.serverCommon.login(a, b); }},
        {1003, After, R"({"un":"a","ps":"b","q":"b","a":"a"})", [&] { core.serverCommon.regist(a, b, b, a); }},
        {1004, Before, R"({"un":"a"})", [&] { core.serverCommon.getQuest(a); }},
        {1005, Before, R"({"un":"a","a":"b"})", [&] { core.serverCommon.answerQuest(a, b); }},
        {1006, Never, R"({"un":"a","ps":"b"})", [&] { core.serverCommon.getPassword(a, b); }},
        {1008, Before, R"({"ph":"a","ct":"b"})", [&] { core.serverCommon.feed_back(a, b); }},
        {1010, Before, R"({"ct":"a"})", [&] { core.serverCommon.bankerSendMarquee(a); }},
        {1011, Never, none, [&] { core.serverCommon.getMarquee(); }},
        {2001, After, R"({"un":"","nn":"","ps":"","gg":0,"sbs":1,"sbb":1000,"mbs":1,"mbb":1000})",
         [&] { core.serverMember.addPlay({}); }},
        {2002, Never, R"({"id":7})", [&] { core.serverMember.playInfo(7); }},
        {2003, After, R"({"id":7,"sp":-1})",
         [&] {
             // Only the keys given here are sent, where addPlay above sends its defaults too.
             core.serverMember.updatePlayer({{"id", 7}, {"sp", -1}});
         }},
        {2004, Before, R"({"id":7,"ps":"a"})", [&] { core.serverMember.restPlayerPassword(7, a); }},
        {2005, Before, R"({"id":7})", [&] { core.serverMember.blockAccout(7); }},
        {2006, Before, R"({"id":7})", [&] { core.serverMember.unblockAccout(7); }},
        {2007, Before, R"({"id":7})", [&] { core.serverMember.forbiddenAccount(7); }},
        {2008, Before, R"({"p":1,"s":2})", [&] { core.serverMember.childPlayerList(1, 2); }},
        {2009, Before, R"({"ops":"a","nps":"b"})", [&] { core.serverMember.updatePassword(a, b); }},
        {2010, Before, none, [&] { core.serverMember.winOrLostStat(); }},
        {2011, Before, R"({"p":1,"s":2})", [&] { core.serverMember.winChildPlayerList(1, 2); }},
        {2012, Before, R"({"p":1,"s":2})", [&] { core.serverMember.lostChildPlayerList(1, 2); }},
        {2013, Before, R"({"n":"a"})", [&] { core.serverMember.searchChildPlayer(a); }},
        {2014, Before, R"({"id":7,"g":-1.5})", [&] { core.serverMember.updatePlayerGold(7, -1.5); }},
        {2015, Never, none, [&] { core.serverMember.childPlayerCount(); }},
        {2016, Before, R"({"p":0,"s":499})", [&] { core.serverMember.getAgentSubPlayer(); }},
        {2017, Before, R"({"pl":["a","b"]})",
         [&] {
             core.serverMember.sendPlayerLicense({a, b});
         }},
        {3001, Before, none, [&] { core.serverGame.joinGame(); }},
        {3002, Before, none, [&] { core.serverGame.getGameState(); }},
        {3003, Before, R"({"st":1,"et":2,"lw":[3,0],"mw":4,"ml":5})",
         [&] {
             core.serverGame.setGame({1, 2, {3, 0}, 4, 5});
         }},
        {3004, Before, none, [&] { core.serverGame.bootGame(); }},
        {3005, Before, none, [&] { core.serverGame.stopGame(); }},
        {3006, Before, R"({"bt":1,"mpg":2,"mb":3,"sp":4,"mp":5,"bp":6})",
         [&] {
             core.serverGame.setBet({1, 2, 3, 4, 5, 6});
         }},
        {3007, Never, R"({"p":1,"s":2})", [&] { core.serverGame.recordList(1, 2); }},
        {3008, Never, R"({"g":50,"a":12})", [&] { core.serverGame.bet(50, 12); }},
        {3009, Never, none, [&] { core.serverGame.betPoolInfo(); }},
        {3010, Never, none, [&] { core.serverGame.joinGamePlayers(); }},
        {3011, Never, none, [&] { core.serverGame.leftGame(); }},
        {3012, Before, none, [&] { core.serverGame.get_game_set(); }},
        {3013, Before, none, [&] { core.serverGame.getBetSet(); }},
        {3015, Before, none, [&] { core.serverGame.thisWinPlayerList(); }},
        {3016, Before, none, [&] { core.serverGame.thisLostPlayerList(); }},
        {3017, Never, R"({"a":12})", [&] { core.serverGame.cancleBet(12); }},
        {3021, Never, none, [&] { core.serverGame.readyNext(); }},
        {3022, Never, none, [&] { core.serverGame.gameBet(); }},
        {3023, Never, none, [&] { core.serverGame.betOver(); }},
        {3024, Never, none, [&] { core.serverGame.gameResult(); }},
        {3025, Never, none, [&] { core.serverGame.gameOver(); }},
        {4001, Never, R"({"t":1})", [&] { core.serverFinance.financeStat(0); }},
        {4001, Before, R"({"t":2})", [&] { core.serverFinance.financeStat(2); }},
        {4002, Before, R"({"p":1,"s":2,"d":1700000000000})", [&] { core.serverFinance.resultDetail(1, 2, 1.7e12); }},
        {4003, Before, R"({"p":1,"s":2,"t":3})", [&] { core.serverFinance.inOutGoldDetail(1, 2, 3); }},
        {4004, Before, R"({"d":3})", [&] { core.serverFinance.playerBetStat(3); }},
        {4005, Before, R"({"id":7,"p":1,"s":2,"d":3})", [&] { core.serverFinance.playerBetDetail(7, 1, 2, 3); }},
        {4006, Before, R"({"t":3,"p":1,"s":2})", [&] { core.serverFinance.operatorDetail(3, 1, 2); }},
        {4007, Before, R"({"id":7,"t":3})", [&] { core.serverFinance.banker2PlayerFinanceStat(7, 3); }},
        {4008, Before, R"({"id":7,"p":1,"s":2,"d":3})",
         [&] { core.serverFinance.banker2PlayerResultDetail(7, 1, 2, 3); }},
        {4009, Before, R"({"id":7,"p":1,"s":2,"t":3})",
         [&] { core.serverFinance.banker2PlayerInOutGoldDetail(7, 1, 2, 3); }},
    };

    QByteArray written;
    bool busyWhenWritten = false;
    socket.onWritten = [&](const QByteArray &bytes) {
        written += bytes;
        // Sampled during the write itself, as afterwards Before and After would look the same.
        busyWhenWritten = notices.busy;
    };
    // Raised before each comparison, so the first row expects -2147483647. The number runs on
    // through the whole table, and a call that sent two requests or none would put all later rows
    // out of step.
    qint32 sequence = INT32_MIN;
    for (const Request &request : requests) {
        SCOPED_TRACE(request.code);
        written.clear();
        // The indicator stays up after a request, so without this a Never row would inherit it
        // from the row before.
        notices.busy = false;
        request.send();
        // The first 12 bytes are the frame's 8-byte mark and 4-byte length. The 12 after them hold
        // the code in two parts and the sequence number, so 2017 travels as 2 and 17. The body
        // starts at byte 24.
        EXPECT_EQ(written.mid(12, 12), (PayloadHeader{request.code / 1000, request.code % 1000, ++sequence}.toBytes()));
        EXPECT_EQ(ObjectUtil::objectJson(written.mid(24)), ObjectUtil::objectJson(request.body));
        // Together these two lines tell the three cases apart: Before gives true and true, After
        // false and true, Never false and false.
        EXPECT_EQ(busyWhenWritten, request.busy == Before);
        EXPECT_EQ(notices.busy, request.busy != Never);
    }

    written.clear();
    // An argument of 4 sends nothing at all, unlike the 0 and 2 of the table.
    core.serverFinance.financeStat(4);
    // In a trial login the requests go to the trial object instead of the socket: joinGame to the
    // banker's side as 3001, leftGame to the player's side as 3011.
    core.session.loginInfo.loginType = LoginType::BankerTrial;
    core.serverGame.joinGame();
    core.session.loginInfo.loginType = LoginType::PlayerTrial;
    core.serverGame.leftGame();
    EXPECT_EQ(written, QByteArray());
    EXPECT_EQ(trial.bankerCodes, QList{3001});
    EXPECT_EQ(trial.playerCodes, QList{3011});
}

TEST_F(Protocol, EachFrameReachesTheRightHandlers)
{
    struct Frame
    {
        int code;
        const char *body;
        /// With two handlers for each code, a command for all is heard twice.
        QList<int> heard;
        QString message;
    };
    // A login reply with "f" 0 is a success. Another object is a failure, even one without "f",
    // while an empty body is dropped. For 3008, the numbers 3 and 22 are swallowed and 6 logs out,
    // but the text "3" is not taken for the number 3 and goes to the handler. An unknown id in
    // 1101 still logs out, only without a message. A frame that carries the number of LOGIN_OUT
    // itself reaches nobody, so the wire cannot raise that internal command by its number.
    const Frame frames[]{
        {1001, "{}", {}},
        {1002, R"({"f":0})", {LOGIN_SUCCESS, LOGIN_SUCCESS}},
        {1002, R"({"f":103})", {LOGIN_FAIL, LOGIN_FAIL}},
        {1002, "{}", {LOGIN_FAIL, LOGIN_FAIL}},
        {1002, "", {}},
        {1003, "", {}},
        {1004, "<html>", {1004}},
        {1101, R"({"id":104})", {LOGIN_OUT}, u"下线提示|帐号被踢下线！"_s},
        {1101, R"({"id":999})", {LOGIN_OUT}},
        {1101, "", {}},
        {2002, "", {}},
        {2008, "[]", {}},
        {2017, "", {2017}},
        {2021, "", {LOGIN_OUT}, u"提示|您的账号已被冻结！"_s},
        {2022, "", {LOGIN_OUT}, u"提示|您的账号已被注销！"_s},
        {2023, "{}", {2023}},
        {3008, R"({"f":3})", {}},
        {3008, R"({"f":22})", {}},
        {3008, R"({"f":"3"})", {3008}},
        {3008, R"({"f":114})", {3008}},
        {3008, R"({"f":6})", {LOGIN_OUT}, u"提示|您的登陆状态已丢失！"_s},
        {3010, "{}", {3010, 3010}},
        {3018, "{}", {3018, 3018}},
        {3019, "{}", {}},
        {3025, "{}", {3025}},
        {4009, "{}", {4009}},
        {5001, "{}", {}},
        {LOGIN_OUT, "{}", {}},
    };
    QList<int> heard;
    for (const Frame &frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.code << ' ' << frame.body);
        // Handlers of the row before would otherwise add to the counts of this one.
        channel.clear();
        // The login commands are listened to in every row, so an unexpected login result or logout
        // shows up as well. The set keeps the last row, whose code is LOGIN_OUT itself, from
        // getting four handlers.
        for (const int code : QSet<int>{frame.code, LOGIN_SUCCESS, LOGIN_FAIL, LOGIN_OUT}) {
            for (int i = 0; i < 2; ++i)
                channel.addCommand(code, [&](const Command &command) { heard.append(command.code); });
        }
        // Each frame has to lower the indicator, including those that reach no handler.
        notices.busy = true;
        socket.deliver(ScriptedServer::frame(frame.code, frame.body));
        clock.runDue();
        // Taking the list also empties it for the next row, and so does the line below for the
        // messages.
        EXPECT_EQ(std::exchange(heard, {}), frame.heard);
        EXPECT_EQ(std::exchange(notices.messages, {}).join(u';'), frame.message);
        EXPECT_FALSE(notices.busy);
    }
}

TEST_F(Protocol, LoginAndPushesFillTheAccount)
{
    ScriptedServer server(socket, clock);
    core.serverCommon.login(u"amy"_s, u"pw"_s);
    // The reply sets g to 1, and the push after it overwrites that with 12.345, which is kept as
    // 12.35.
    server.answer(1002, R"({"f": 0, "p": {"un": "amy", "g": 1}})"_json);
    server.send(1007, R"({"g": 12.345})"_json);
    server.send(1102, {});
    EXPECT_EQ(core.session.player.un, u"amy"_s);
    EXPECT_EQ(core.session.player.g, 12.35);
    EXPECT_EQ(trial.clears, 1);
    EXPECT_EQ(notices.passwordDemands, 1);
}

} // namespace
