/*
 * Plays a player's round screen against scripted replies and checks what it shows, sounds and
 * requests. Each test gets in through `enter`, directly or by `enterBetting`: login, a wait of 500
 * ms, then the join, state, history and notice answers in that order. From there `server.send`
 * pushes the phases of a round, and `advance` moves time up to a deadline or just past it. The
 * totals in a reply are whatever the test scripts, so they need not match the coins tapped.
 */
#include "screens/room/RoomFixture.h"

using namespace std::chrono_literals;
using namespace CommandOfGame;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayerRoom : public RoomFixture
{
protected:
    // `account` overrides single login fields, such as the limits, and `state` does the same for
    // the round state. The wait has to come before the join is answered, because the view holds
    // its join back that long.
    void enter(const Json &state, const Json &account = {})
    {
        logIn(with(R"({"un": "player1", "pun": "banker", "g": 0, "gg": 10000, "sbs": 1, "sbb": 500, "mp": 4.8})"_json,
                   account));
        screen().advance(500ms);
        answerJoin(state);
        answerHistoryAndNotice();
    }

    void answerHistoryAndNotice()
    {
        QJsonArray rounds;
        // Newest first and starting at 10, because the state answer names 11 as the running round.
        // Each die is a remainder of 6 plus 1, which keeps it within 1 to 6: round 10 gives 5, 3
        // and 4.
        for (int n = 10; n >= 1; --n)
            rounds.append(QJsonObject{{"n", n}, {"rs", QJsonArray{n % 6 + 1, n * 5 % 6 + 1, n * n / 3 % 6 + 1}}});
        EXPECT_EQ(server.answer(RECORD_LIST, QJsonObject{{"l", rounds}}), R"({"p": 0, "s": 50})"_json);
        server.answer(CommandOfCommon::GET_MARQUEE,
                      R"({"ct": "欢迎进入游戏房间，祝各位好运连连！请在倒计时结束前完成下分。"})"_json);
    }

    void enterBetting() { enter(R"({"s": 2, "nt": 30000})"_json); }

    // Goes through the entry again on the same screen. The login answer carries neither balance
    // nor limits, so what a test checks afterwards rests on what the client has kept.
    void reconnect(const Json &state)
    {
        socket.drop();
        screen().advance(1s);
        server.answer(CommandOfCommon::LOGIN, R"({"f": 0, "p": {"un": "player1"}})"_json);
        server.expect(RECORD_LIST);
        answerJoin(state);
        answerHistoryAndNotice();
    }

    // Bets with the coin already chosen, so `amount` has to be the value of that coin. The totals
    // are the server's answer for the zone and for the whole round.
    void bet(int zone, int amount, int zoneTotal, int roundTotal)
    {
        screen().tap("zone" + QString::number(zone));
        const QJsonObject request{{"g", amount}, {"a", zone}};
        EXPECT_EQ(server.answer(BET, with(request, QJsonObject{{"f", 0}, {"sg", zoneTotal}, {"tg", roundTotal}})),
                  Json(request));
    }

    QStringList panel()
    {
        return {screen().text("lbl_ug"), screen().text("cpn_playerInfo/lbl_tr"), screen().text("lbl_bet")};
    }
    bool isChosen(int coin) { return screen().property("coin" + QString::number(coin), "chosen").toBool(); }

    // The figures agree with each other: zone 1 wins 99 on a stake of 100 at 0.99 and zone 3 loses
    // 30, which makes `g` 69 and lifts `tr` from 120 to 189. Dice 1, 2, 2 light the faces 1 and 2
    // and the pair 12.
    const Json result = R"({"nt": 13000, "rs": [1, 2, 2], "rn": [1, 2, 3], "me": {"g": 69, "tr": 189},
                            "lr": [{"a": 1, "rt": 99}, {"a": 3, "rt": -30}]})"_json;
};

// Counted from the result push, the big dice show at 1.2 s, the box is back in place at 7 s, the
// zones are lit at 7.15 s and the money changes at 10 s sharp.
TEST_F(PlayerRoom, PlaysAWholeRound)
{
    enter(R"({"s": 1})"_json);
    EXPECT_EQ(screen().text("cpn_top/lbl_inning"), "0011局");
    EXPECT_EQ(screen().text("lbl_qianOdds"), "单一基数  0.99");
    EXPECT_EQ(screen().text("lbl_cOdds"), "串Q基数  4.80   爆Q基数 8.00")
        << "the member's own base goes before the room's";
    // The coin stays chosen when betting opens, so the bets on zone 1 must not tap it again: a
    // second tap puts a coin back.
    screen().tap("coin4");
    screen().tap("zone1");
    EXPECT_THAT(server.takeRequests(), IsEmpty()) << "betting has not opened";

    server.send(GAME_BET, R"({"nt": 30000})"_json);
    EXPECT_EQ(stateTip(), "游戏开始，请下分！");
    EXPECT_TRUE(isPlaying("dida"));
    screen().screenshot("room-player-start");
    bet(1, 50, 50, 50);
    EXPECT_TRUE(screen().shows("flyingCoin"));
    bet(1, 50, 100, 100);
    screen().tap("coin3");
    bet(3, 10, 30, 130);
    screen().advance(12s);
    EXPECT_FALSE(screen().shows("flyingCoin"));
    EXPECT_EQ(screen().text("lbl_yuGold"), "100");
    // The stake label follows the scripted total of 130, while the balance falls by the coins
    // tapped: 10,000 - 50 - 50 - 10 = 9,890.
    EXPECT_THAT(panel(), ElementsAre("9,890", "+120", "130"));
    screen().screenshot("room-player");

    audio.played.clear();
    server.send(BET_OVER);
    // The repeated push must change nothing: each closing sound is expected once.
    server.send(BET_OVER);
    EXPECT_EQ(stateTip(), "下分结束！");
    EXPECT_THAT(audio.played, ElementsAre("bet-stop", "bet-time-over"));
    EXPECT_FALSE(isPlaying("dida"));

    screen().advance(2s);
    server.send(GAME_RESULT, result);
    EXPECT_FALSE(screen().shows("cpn_betZone") || screen().shows("cpn_historyList"));
    screen().advance(1200ms);
    EXPECT_EQ(screen().geometry("cpn_diceBox").size(), QSizeF(610, 560));
    EXPECT_TRUE(isPlaying("touzi"));
    screen().advance(4s);
    screen().screenshot("room-player-roll");
    screen().advance(1800ms);
    EXPECT_EQ(screen().geometry("cpn_diceBox"), QRectF(402, 94, 221, 202));
    EXPECT_THAT(litZones(), IsEmpty());
    screen().advance(150ms);
    EXPECT_THAT(litZones(), ElementsAre(1, 2, 12));
    // Round 11 has joined the strip and been scrolled into view. The margin of 1 on each side
    // tolerates rounding.
    EXPECT_TRUE(screen().geometry("cpn_srl").adjusted(-1, -1, 1, 1).contains(screen().geometry("round11")));

    screen().advance(2849ms);
    EXPECT_THAT(panel(), ElementsAre("9,890", "+120", "130")) << "the balance must not give the result away";
    screen().advance(1ms);
    EXPECT_EQ(stateTip(), "本局总输赢: +69");
    // 10,069 is 10,000 plus the 69 of `g`, not 9,890 plus 69: once the result is in, the stakes no
    // longer count against the balance.
    EXPECT_THAT(panel(), ElementsAre("10,069", "+189", "130"));
    screen().screenshot("room-player-result");

    server.send(READY_NEXT, R"({"nt": 3000, "n": 12})"_json);
    EXPECT_EQ(screen().text("lbl_bet"), "0");
    EXPECT_TRUE(screen().shows("lbl_yuGold")) << "stakes and lights stay until betting opens";
    server.send(GAME_BET, R"({"nt": 30000})"_json);
    EXPECT_FALSE(screen().shows("lbl_yuGold"));
    EXPECT_THAT(litZones(), IsEmpty());
}

// A press that stays on its zone for 2 s cancels the stake there, a shorter one bets, and one that
// becomes a swipe does neither.
TEST_F(PlayerRoom, AHoldCancelsAndNeitherItNorASwipeBets)
{
    enterBetting();
    screen().tap("coin5");
    // Turns from the faces to the pairs, where zones 46, 12 and 15 are.
    screen().drag("zone5", {-300, 0});
    screen().advance(1s);
    bet(46, 100, 100, 100);
    bet(12, 100, 2500, 2600);
    screen().advance(3s);
    screen().screenshot("room-player-pairs");

    screen().press("zone46");
    EXPECT_THAT(litZones(), ElementsAre(46));
    screen().advance(1999ms);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    screen().advance(1ms);
    screen().release();
    EXPECT_EQ(server.answer(CANCLE_BET, R"({"f": 0, "a": 46})"_json), R"({"a": 46})"_json);
    EXPECT_EQ(screen().text("lbl_betTip"), "芦钱区取消下分！");
    // Two coins of 100 had left 9,800. The cancel gives back the 100 of zone 46 and takes it off
    // the round total, from 2,600 to 2,500.
    EXPECT_THAT(panel(), ElementsAre("9,900", "+120", "2,500"));

    // No finger keeps still: only leaving the zone, or a swipe that the scroller takes, ends a press early.
    screen().press("zone12");
    screen().moveBy({0, 30});
    screen().release();
    EXPECT_EQ(server.answer(BET, R"({"f": 0, "a": 12, "sg": 2600, "tg": 2700})"_json), R"({"g": 100, "a": 12})"_json)
        << "a tap that drifts";
    // The waits add up to 2.3 s, but no single one reaches 2 s, so this passes only if small moves
    // don't restart the count.
    screen().press("zone12");
    screen().advance(800ms);
    screen().moveBy({5, 25});
    screen().advance(800ms);
    screen().moveBy({-8, -22});
    screen().advance(700ms);
    screen().release();
    EXPECT_EQ(server.answer(CANCLE_BET, R"({"f": 0, "a": 12})"_json), R"({"a": 12})"_json) << "a hold that wiggles";
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // A short swipe, one that returns to where it began, and one long enough to turn the page.
    // Each is then held for 3 s, so a hold still being counted would show up as a cancel request.
    for (const QList<QPointF> &swipe : QList<QList<QPointF>>{{{-40, 0}}, {{-40, 0}, {40, 0}}, {{300, 0}}}) {
        screen().press("zone15");
        for (const QPointF step : swipe)
            screen().moveBy(step);
        screen().advance(3s);
        screen().release();
        screen().advance(1s);
    }
    EXPECT_THAT(server.takeRequests(), IsEmpty()) << "a swipe neither bets nor cancels, even back onto its zone";
    EXPECT_EQ(screen().geometry("cpn_zone").x(), 0) << "the last swipe turned back to the faces";

    screen().press("zone5");
    screen().moveBy({0, -120});
    screen().release();
    EXPECT_THAT(server.takeRequests(), IsEmpty()) << "sliding off and letting go elsewhere";
    // The 3 s spent off the zone must not count as a hold, or a cancel would go out instead of the
    // bet.
    screen().press("zone5");
    screen().moveBy({0, -120});
    screen().advance(3s);
    screen().moveBy({0, 120});
    screen().release();
    EXPECT_THAT(server.takeCodes(), ElementsAre(BET)) << "sliding off and back still bets";
}

// A refusal unselects the coin, so each case chooses it afresh and the second tap on the zone
// sends nothing. Failure 118 is the one without a text.
TEST_F(PlayerRoom, ARefusalSaysWhyAndDropsTheCoin)
{
    enterBetting();
    const std::vector<std::pair<int, QString>> cases{{114, "下分时间已过！"},         {115, "下分已满！"},
                                                     {116, "超出个人串Q下分限制！"},  {117, "超出个人单一下分限制！"},
                                                     {119, "超出自己的最大输分！"},   {120, "超出房主的最大下分总额！"},
                                                     {121, "超出房主的最大输分额！"}, {118, ""}};
    for (const auto &[failure, text] : cases) {
        screen().tap("coin2");
        screen().tap("zone6");
        server.answer(BET, QJsonObject{{"f", failure}});
        EXPECT_EQ(screen().shows("lbl_betTip") ? screen().text("lbl_betTip") : "", text);
        if (failure == 120)
            screen().screenshot("room-player-refused");
        screen().tap("zone6");
        EXPECT_THAT(server.takeRequests(), IsEmpty());
        screen().advance(2s);
        EXPECT_FALSE(screen().shows("lbl_betTip"));
    }
}

TEST_F(PlayerRoom, OnlyCoinsWithinTheLimitsCanBeChosen)
{
    enter(R"({"s": 2, "nt": 30000})"_json, R"({"sbs": 5, "sbb": 1000})"_json);
    EXPECT_FALSE(isChosen(1));
    // The limits are 5 to 1,000. Coins 1 (worth 1) and 8 (worth 2,000) fall outside, while coins 2
    // (worth 5) and 7 (worth 1,000) lie exactly on them and are accepted. Coin 7 is tapped three
    // times, on, off and on, and so ends up chosen for the checks below.
    for (const auto &[coin, chosen] : {std::pair{1, false}, {2, true}, {8, false}, {7, true}, {7, false}, {7, true}}) {
        screen().tap("coin" + QString::number(coin));
        EXPECT_EQ(isChosen(coin), chosen) << coin;
    }
    EXPECT_EQ(core().store.getValue(StoreKey::selectedCoin), Json(7));
    EXPECT_EQ(screen().texts("cpn_coinList").join(' '),
              "1 5 10 50 100 500 2千 5千 1万 2万 5万 10万 20万 50万 100万 200万 500万 1千")
        << "the chosen coin lies on top";
    // Dragging the row drops the choice, even when the drag starts on another coin.
    screen().drag("coin5", {-200, 0});
    EXPECT_FALSE(isChosen(7));
}

TEST_F(PlayerRoom, AStoppedAccountInAStoppedRoomCanDoNothing)
{
    enter(R"({"s": -1, "bs": 0})"_json, R"({"ss": 1})"_json);
    // Coin 1 is within this account's limits, so a failure to choose it must come from the stop.
    screen().tap("coin1");
    EXPECT_FALSE(isChosen(1));
    EXPECT_TRUE(screen().shows("lbl_jinyong") && screen().shows("lbl_tingpan"));
    screen().screenshot("room-player-stopped");

    server.send(GAME_BOOT_CHANGE_TIP, R"({"bs": 1, "id": 2})"_json);
    EXPECT_EQ(stateTip(), "开房！达到开房条件，系统自动开房！");
    EXPECT_FALSE(screen().shows("lbl_tingpan"));
}

// State and time left decide where the screen picks up the round. Betting announces itself only
// with more than 6 s to go. A result rolls with 6 s left, just lights its zones with 3 s, shows
// the total with 1 s and nothing with 999 ms.
TEST_F(PlayerRoom, EntersInAnyState)
{
    struct Case
    {
        int state;
        int left;
        const char *tipAtOnce;
        bool rolls;
        // Lights are ignored while the dice roll, so a rolling case leaves this false.
        bool blinks;
    };
    for (const Case &entry :
         {Case{2, 6001, "游戏开始，请下分！"}, Case{2, 6000, ""}, Case{3, 0, "下分结束！"}, Case{4, 999, ""},
          Case{4, 1000, "本局总输赢: +69"}, Case{4, 3000, "", false, true}, Case{4, 6000, "", true}, Case{9, 0, ""}}) {
        SCOPED_TRACE(testing::Message() << "state " << entry.state << ", " << entry.left << " ms left");
        // A fresh client for each case, so that nothing of the previous one shows through.
        create();
        enter(with(result, QJsonObject{{"s", entry.state}, {"nt", entry.left}}));
        EXPECT_EQ(stateTip(), entry.tipAtOnce);
        screen().advance(200ms);
        EXPECT_EQ(!screen().shows("cpn_betZone"), entry.rolls);
        EXPECT_EQ(!entry.rolls && !litZones().isEmpty(), entry.blinks);
    }
}

// A single die leaves nothing to roll, light or add to the history, yet the total and the new
// balance must still arrive.
TEST_F(PlayerRoom, AResultWithoutDiceStillSettles)
{
    enterBetting();
    server.send(GAME_RESULT, with(result, R"({"rs": [4]})"_json));
    EXPECT_TRUE(screen().shows("cpn_betZone"));
    screen().advance(10s);
    EXPECT_FALSE(screen().shows("round11"));
    EXPECT_THAT(litZones(), IsEmpty());
    EXPECT_EQ(stateTip(), "本局总输赢: +69");
    EXPECT_EQ(screen().text("lbl_ug"), "10,069");
}

TEST_F(PlayerRoom, TheHistoryExpandsAndFollowsOnlyAWatcher)
{
    enterBetting();
    screen().doubleTap("cpn_srl");
    screen().advance(2s);
    EXPECT_EQ(screen().geometry("cpn_historyList").width(), 625);
    screen().screenshot("room-player-history");
    server.send(GAME_RESULT, result);
    screen().advance(3s);
    // 221 is the width of the box at rest; a roll would have grown it to 610.
    EXPECT_EQ(screen().geometry("cpn_diceBox").width(), 221) << "no roll under the expanded strip";

    screen().doubleTap("cpn_srl");
    screen().advance(1500ms);
    screen().drag("cpn_srl", {260, 0});
    // At least 8.5 s have now passed since the result, later than round 11 needs to join the
    // strip, so a strip that followed would have left round 1.
    screen().advance(4s);
    EXPECT_EQ(screen().geometry("round1").x(), screen().geometry("cpn_srl").x()) << "scrolled away, it stays";
}

TEST_F(PlayerRoom, NewBetSettingsAreNamedAndShown)
{
    enterBetting();
    const Json settings = R"({"bt": 30, "sp": 0.99, "mp": 5, "bp": 8, "mpg": 500000, "mb": 100000})"_json;
    // These equal the settings of the join answer, so no message appears. The second push changes
    // `bt`, `mp` and `mb`, and the message names those three. Its 5.1 also replaces the account's
    // own 4.8 on the label.
    server.send(UPDATE_BET_TIP, settings);
    EXPECT_EQ(messageBox(), "");
    server.send(UPDATE_BET_TIP, with(settings, R"({"bt": 60, "mp": 5.1, "mb": 1})"_json));
    EXPECT_EQ(messageBox(), "更新|游戏下分时间、基数、最大下分已更新！");
    EXPECT_EQ(screen().text("lbl_cOdds"), "串Q基数  5.10   爆Q基数 8.00");
}

TEST_F(PlayerRoom, AReconnectInMidBettingJoinsAgain)
{
    enterBetting();
    screen().tap("coin4");
    bet(1, 50, 50, 50);
    reconnect(R"({"s": 2, "nt": 20000})"_json);
    EXPECT_FALSE(screen().shows("lbl_yuGold"));
    server.send(BET_POOL_INFO, R"({"pl": [{"a": 1, "sg": 50.75}]})"_json);
    EXPECT_EQ(screen().text("lbl_yuGold"), "50");
    // The rejoin has dropped the chosen coin; were it still chosen, this tap would put it back and
    // the bet would not go out.
    screen().tap("coin4");
    bet(1, 50, 100, 100);
    EXPECT_THAT(panel(), ElementsAre("9,900", "+120", "100"));
}

// The push that ends betting never arrives here, so the state answer alone has to stop the bets
// and light the zones.
TEST_F(PlayerRoom, AReconnectThatMissesTheEndOfBettingClosesTheTable)
{
    enterBetting();
    reconnect(with(result, R"({"s": 4, "nt": 4000})"_json));
    screen().advance(1s);
    EXPECT_THAT(litZones(), ElementsAre(1, 2, 12));
    screen().tap("coin1");
    screen().tap("zone6");
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    server.send(READY_NEXT, R"({"nt": 3000, "n": 12})"_json);
    server.send(GAME_BET, R"({"nt": 30000})"_json);
    EXPECT_THAT(litZones(), IsEmpty());
}

TEST_F(PlayerRoom, NothingOfTheViewOutlivesItButTheLastDice)
{
    enterBetting();
    server.send(GAME_RESULT, result);
    screen().advance(1500ms);
    screen().tap("btn_function");
    EXPECT_THAT(server.takeCodes(), ElementsAre(LEFT_GAME));
    EXPECT_FALSE(isPlaying("touzi") || isPlaying("dida"));

    screen().backKey();
    screen().advance(499ms);
    EXPECT_EQ(screen().property("restingDice", "faces").value<QList<int>>(), QList<int>({1, 2, 2}));
    screen().tap("btn_function");
    audio.played.clear();
    // Outlasts both the delayed join and the rest of the first result's 13 s, so a timer left
    // running would send or sound something.
    screen().advance(15s);
    EXPECT_THAT(server.takeCodes(), ElementsAre(LEFT_GAME)) << "a view that left within 500 ms never joins";
    EXPECT_THAT(audio.played, IsEmpty());
}

} // namespace
