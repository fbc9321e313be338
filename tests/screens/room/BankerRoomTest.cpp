/*
 * Plays the banker's side of a room by sending the server's messages by hand and moving the clock
 * between them. A round runs from GAME_BET through BET_POOL_INFO and BET_OVER to GAME_RESULT,
 * whose outcome is revealed over ten seconds, and READY_NEXT clears the table. The players and
 * result members are shared replies, and the tests' expected sums and orders follow from their
 * numbers.
 */
#include "screens/room/RoomFixture.h"

using namespace std::chrono_literals;
using namespace CommandOfGame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BankerRoom : public RoomFixture
{
protected:
    void enter(const Json &state)
    {
        logIn(R"({"un": "banker"})"_json);
        join(state);
    }

    // Kept apart from enter() because a test can come back to the room without logging in again.
    // The replies are given in the order in which the room's requests are answered on every entry.
    void join(const Json &state)
    {
        screen().advance(500ms);
        server.answer(CommandOfMember::CHILD_PLAYER_COUNT, R"({"c": 3})"_json);
        answerJoin(state);
        server.answer(JOIN_GAME_PLAYERS, players);
        server.answer(CommandOfCommon::GET_MARQUEE,
                      R"({"ct": "欢迎进入游戏房间，祝各位好运连连！请在倒计时结束前完成下分。"})"_json);
    }

    QStringList column(const QString &label)
    {
        QStringList texts;
        // Stops at the first row that isn't shown, so an empty list gives an empty column.
        for (int row = 0; screen().shows(QString("row%1").arg(row)); ++row)
            texts.append(screen().text(QString("row%1/%2").arg(row).arg(label)));
        return texts;
    }

    // The bg values are in neither rising nor falling order, which lets a test tell the screen's
    // sorting from the server's order. player2 has no nn and is shown by un.
    const Json players = R"({"pl": [{"un": "player1", "nn": "阿福", "ug": 12600, "bg": 300, "on": 1},
                                    {"un": "player2", "ug": 980.5, "bg": -50},
                                    {"un": "player3", "nn": "小陈", "ug": 45000, "bg": 1200, "on": 1}]})"_json;
    // The numbers agree with each other: -800 + 1180 = 380 for the round, and the 1,000.5 shown on
    // joining plus 380 is the tr of 1380.5.
    const Json result =
        R"({"nt": 13000, "rs": [6, 3, 1], "me": {"tr": 1380.5}, "lr": [{"a": 1, "rt": -800}, {"a": 5, "rt": 1180}],
                            "mwp": {"un": "player1", "nn": "阿福"}, "mlp": {"un": "player2"}})"_json;
};

TEST_F(BankerRoom, WatchesAWholeRound)
{
    enter(R"({"s": 1})"_json);
    EXPECT_TRUE(device.awake);
    EXPECT_THAT(screen().texts("cpn_top"), ElementsAre("房主:banker", "输赢:+1,000.5", "第0011局"));
    EXPECT_EQ(screen().text("lbl_playerCount"), "3");

    server.send(GAME_BET, R"({"nt": 30000})"_json);
    EXPECT_EQ(stateTip(), "游戏开始，玩家下分中！");
    server.send(BET_POOL_INFO,
                R"({"pl": [{"a": 1, "sg": 100001}, {"a": 2, "sg": 100000}, {"a": 3, "sg": 520.6}, {"a": 4, "sg": -5},
        {"a": 5, "sg": 450}, {"a": 6, "sg": 600}, {"a": 56, "sg": 200}, {"a": 36, "sg": 100}, {"a": 16, "sg": 250},
        {"a": 35, "sg": 300}, {"a": 14, "sg": 180}, {"a": 13, "sg": 400}, {"a": 12, "sg": 200}]})"_json);
    // Just above 100,000 the pool is shortened to 10万, while exactly 100,000 is written out.
    // Fractions are cut off, and the pool of -5 shows nothing but still counts in the sum of
    // 203,196.6.
    for (const auto &[label, text] : {std::pair{"lbl_yu", "10万"},
                                      {"lbl_xia", "100000"},
                                      {"lbl_xie", "520"},
                                      {"lbl_qian", ""},
                                      {"lbl_jixie", "300"},
                                      {"lbl_betGold", "203,196.6"}})
        EXPECT_EQ(screen().text(label), text);
    EXPECT_FALSE(screen().shows("lbl_jiqian")) << "an empty pair shows no pool, not even an empty one";
    screen().advance(14s);
    screen().screenshot("room-banker-betting");

    server.send(BET_OVER);
    server.send(GAME_RESULT, result);
    // By now the dice 6, 3 and 1 are all announced, which lights each face and each pair, the
    // smaller digit first. The outcome is held back until ten seconds have passed, 7150 + 2850 ms.
    screen().advance(7150ms);
    EXPECT_EQ(audio.played.count("ding"), 3);
    EXPECT_EQ(screen().property("cpn_diceShow/die2", "face"), 1);
    EXPECT_THAT(litZones(), ElementsAre(1, 3, 6, 13, 16, 36));
    EXPECT_EQ(screen().text("lbl_winLost"), "");
    screen().advance(2850ms);
    EXPECT_EQ(stateTip(), "本局总输赢: +380");
    EXPECT_EQ(screen().text("lbl_btr"), "输赢:+1,380.5");
    EXPECT_EQ(screen().text("lbl_winRank") + screen().text("lbl_lostRank"), "阿福player2");
    screen().advance(3s);
    screen().screenshot("room-banker");

    server.send(READY_NEXT, R"({"nt": 3000, "n": 12})"_json);
    server.expect(JOIN_GAME_PLAYERS);
    EXPECT_THAT(litZones(), IsEmpty());
    EXPECT_FALSE(screen().shows("cpn_diceShow"));
    // The three texts are joined, so "0" means that the stakes are back at zero and the other two
    // labels are empty.
    EXPECT_EQ(screen().text("lbl_betGold") + screen().text("lbl_yu") + screen().text("lbl_winLost"), "0");
}

TEST_F(BankerRoom, AnEarlyNextRoundCancelsTheResultButGameOverDoesNot)
{
    enter(R"({"s": 3})"_json);
    server.send(GAME_RESULT, result);
    screen().advance(1s);
    server.send(READY_NEXT, R"({"n": 12})"_json);
    server.expect(JOIN_GAME_PLAYERS);
    // Ten seconds would be enough for the whole reveal, so the silence shows that READY_NEXT
    // cancelled it.
    screen().advance(10s);
    EXPECT_THAT(audio.played.filter("touzi"), IsEmpty());
    EXPECT_EQ(stateTip(), "");

    server.send(GAME_RESULT, result);
    server.send(GAME_OVER);
    // GAME_OVER resets the banker's own total at once, but the reveal already under way runs on to
    // its end.
    EXPECT_EQ(screen().text("lbl_btr"), "输赢:0");
    screen().advance(10s);
    EXPECT_EQ(stateTip(), "本局总输赢: +380");
}

TEST_F(BankerRoom, AStoppedRoomOffersItsSettings)
{
    enter(R"({"s": 1, "bs": 0})"_json);
    EXPECT_TRUE(screen().shows("lbl_tingpan"));
    EXPECT_EQ(messageBox(), "提示|当前是停盘状态，是否去设置开盘");
    screen().screenshot("room-banker-stopped");
    // Accepting leaves the room before the settings open, and the device may go to sleep again.
    screen().tap("yesBtn");
    EXPECT_THAT(server.takeCodes(), ElementsAre(LEFT_GAME));
    EXPECT_TRUE(screen().shows("BankerGameSettingView"));
    EXPECT_FALSE(device.awake);
}

TEST_F(BankerRoom, LeadsToThePlayersAndTheRanking)
{
    enter(R"({"s": 1})"_json);
    screen().tap("lbl_winRank");
    EXPECT_THAT(server.takeCodes(), IsEmpty()) << "an empty name leads nowhere";

    screen().tap("lbl_playerCount");
    screen().advance(250ms);
    EXPECT_THAT(server.takeCodes(), ElementsAre(LEFT_GAME, LEFT_GAME, JOIN_GAME_PLAYERS));
    server.send(JOIN_GAME_PLAYERS, players);
    EXPECT_THAT(column("lbl_name"), ElementsAre("阿福", "player2", "小陈"));
    screen().screenshot("room-players");

    screen().tap("btn_back");
    // The state on joining carries the last result, so the ranking has names to tap without a
    // round being played.
    join(with(result, R"({"s": 1})"_json));
    screen().tap("lbl_lostRank");
    screen().advance(250ms);
    EXPECT_THAT(server.takeCodes(), ElementsAre(LEFT_GAME, LEFT_GAME, THIS_LOST_PLAYER_LIST, JOIN_GAME_PLAYERS));
    server.send(THIS_LOST_PLAYER_LIST, players);
    server.send(JOIN_GAME_PLAYERS, players);
    // Both rankings get the same reply and order it themselves by bg: the losers from the lowest,
    // the winners on tab0 from the highest.
    EXPECT_THAT(column("lbl_keyong"), ElementsAre("-50", "300", "1200"));
    EXPECT_EQ(screen().text("lbl_memberCount"), "在线人数：3");
    EXPECT_EQ(screen().property("BottomButtonBar", "selectedIndex"), -1);

    screen().tap("cpn_topBtnBar/tab0");
    server.answer(THIS_WIN_PLAYER_LIST, players);
    EXPECT_THAT(column("lbl_keyong"), ElementsAre("1200", "300", "-50"));
    EXPECT_TRUE(screen().texts("cpn_dataGroup").contains("赢分额"));
    screen().screenshot("room-ranking");
}

} // namespace
