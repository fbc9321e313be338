#include "core/model/Vocabulary.h"
#include "core/util/ObjectUtil.h"
#include "kit/stage/ViewNavigator.h"
#include "support/StandInClient.h"

#include <QFont>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace CommandOfFinance;
using Requests = ScriptedServer::Requests;

namespace {

/// The midnight that began the tests' Saturday, 16 March 2024.
constexpr double today = 1'710'518'400'000;
// Days are reached by subtracting whole multiples from today: 6 days back is Sunday, 10 March, and
// 15 days back is 1 March.
constexpr double oneDay = 86'400'000;
constexpr auto showTransition = 250ms;

Requests only(int code, const QJsonObject &body)
{
    return {{code, body}};
}

/// Taps a control that leads to another view, and waits until that has come in.
void go(ScreenDriver &screen, const QString &path)
{
    screen.tap(path);
    screen.advance(showTransition);
}

QString line(ScreenDriver &screen, const QString &path)
{
    return screen.texts(path).join(u'|');
}

int markedTab(ScreenDriver &screen)
{
    return screen.property("cpn_topBtnBar", "selectedIndex").toInt();
}

class RecordsJourney : public StandInClient
{
protected:
    /// The requests for records since the last take; the rooms and the member pages send others.
    Requests asked()
    {
        Requests requests = takeRequests();
        // This relies on the records' codes starting at FINANCE_STAT. A records request with a
        // lower code would drop out of every comparison unnoticed.
        std::erase_if(requests, [](const auto &request) { return request.code < FINANCE_STAT; });
        return requests;
    }

    // An empty list of requests is a check too: the tap must ask for nothing. The whole list is
    // compared, so extra, missing or reordered requests fail.
    void expectOnTap(const QString &path, const Requests &requests, const QString &picture = {})
    {
        go(screen(), path);
        EXPECT_EQ(asked(), requests) << qPrintable(path);
        if (!picture.isEmpty())
            screen().screenshot("records-" + picture);
    }

    /// Follows a row's result to the rounds behind it, which close with that same result.
    void expectRounds(const QString &row, const Requests &requests, const QString &picture = {})
    {
        // The result is read before the tap, because afterwards the same path would be looked up
        // in the view of the rounds.
        const QString result = screen().text(row + "/btn_result");
        expectOnTap(row + "/btn_result", requests, picture);
        EXPECT_TRUE(screen().shows("row0/cpn_touzi/die2"));
        EXPECT_EQ(screen().text("add_Zonjing/winlose"), result);
    }

    /// A kept view comes back with its rows, and asks for nothing.
    void expectBackTo(const QString &view)
    {
        expectOnTap("btn_back", {});
        EXPECT_TRUE(screen().shows(view + "/row0")) << qPrintable(view);
    }
};

TEST_F(RecordsJourney, TheBankerLooksThroughTheRoomsHistory)
{
    logIn("banker");
    // The order matters: the day sent with PLAYER_BET_STAT is taken from the reply to
    // FINANCE_STAT, so the bettors can't be asked for first.
    expectOnTap("BottomButtonBar/tab3",
                {{FINANCE_STAT, QJsonObject{{"t", 1}}}, {PLAYER_BET_STAT, QJsonObject{{"d", today}}}}, "bettors");
    EXPECT_EQ(screen().property("BottomButtonBar", "selectedIndex"), 3);
    expectOnTap("cpn_topBtnBar/tab0", {});
    expectRounds("row1", only(BANKER2PLAYER_RESULT_DETAIL, {{"id", 3}, {"p", 0}, {"s", 100}, {"d", today}}),
                 "member-draws");
    EXPECT_TRUE(screen().texts("cpn_top").contains("03-16开奖明细"));
    // The details of a bet are drawn from the round already in the row, hence no request.
    expectOnTap("row0/btn_result", {}, "bet-details");
    EXPECT_EQ(screen().text("lbl_yuxie"), "100");
    expectBackTo("BankerLookPlayerKaiJiangView");
    expectBackTo("BankerCaiWuView");

    expectOnTap("cpn_topBtnBar/tab3", only(FINANCE_STAT, {{"t", 3}}));
    expectOnTap("cpn_topBtnBar/tab2", only(FINANCE_STAT, {{"t", 2}}));
    EXPECT_EQ(screen().text("lbl_caption"), "上周");
    expectOnTap("cpn_topBtnBar/tab1", only(FINANCE_STAT, {{"t", 1}}), "week");
    // The week starts on Sunday, so on Saturday the 16th its first row is the 10th, and that day
    // is sent on to both levels below it.
    const double sunday = today - 6 * oneDay;
    expectOnTap("row0/btn_result", only(PLAYER_BET_STAT, {{"d", sunday}}), "day-bettors");
    EXPECT_TRUE(screen().texts("cpn_top").contains("03-10开奖明细"));
    expectRounds("row0", only(BANKER2PLAYER_RESULT_DETAIL, {{"id", 2}, {"p", 0}, {"s", 100}, {"d", sunday}}));
    expectBackTo("BankerKaiJiangView");
    expectBackTo("BankerCaiWuView");

    expectOnTap("cpn_topBtnBar/tab4", only(RESULT_DETAIL, {{"p", 0}, {"s", 499}, {"d", today}}), "banker-draws");
    expectOnTap("cpn_topBtnBar/tab0", only(PLAYER_BET_STAT, {{"d", today}}));
    // The banker's draws are still held and come back without a request, whereas the bettors on
    // tab0 were asked for afresh just before.
    expectOnTap("cpn_topBtnBar/tab4", {});
    expectOnTap("cpn_topBtnBar/tab5", only(OPERATOR_DETAIL, {{"t", 3}, {"p", 0}, {"s", 499}}), "handovers");
    expectBackTo("BankerKaiJiangGrid");
    // Going back from the handovers moves the mark from tab 5 to the tab whose rows show again.
    EXPECT_EQ(markedTab(screen()), 4);
}

TEST_F(RecordsJourney, TheBankerLooksAtOneMember)
{
    logIn("banker");
    go(screen(), "BottomButtonBar/tab0");
    go(screen(), "row0/lbl_name");
    const int id = 4;
    expectOnTap("btn_caiwu", only(BANKER2PLAYER_FINANCE_STAT, {{"id", id}, {"t", 1}}), "member-week");
    // The tab's index is not the period: tab2 sends t 3 here, but t 2 in the banker's own history.
    expectOnTap("cpn_topBtnBar/tab2", only(BANKER2PLAYER_FINANCE_STAT, {{"id", id}, {"t", 3}}));
    expectRounds("row0",
                 only(BANKER2PLAYER_RESULT_DETAIL, {{"id", id}, {"p", 0}, {"s", 100}, {"d", today - 15 * oneDay}}));
    expectBackTo("BankerLookPlayerCaiWuView");

    const auto log = [&](int period) {
        return only(BANKER2PLAYER_IN_OUT_GOLD_DETAIL, {{"id", id}, {"p", 0}, {"s", 400}, {"t", period}});
    };
    // tab3 leaves the days for the log, which has tabs of its own. It opens on period 1, so its
    // tab0 has nothing to ask, and its tab2 sends period 3.
    expectOnTap("cpn_topBtnBar/tab3", log(1));
    expectOnTap("cpn_topBtnBar/tab0", {});
    expectOnTap("cpn_topBtnBar/tab2", log(3), "member-log");
    expectBackTo("BankerLookPlayerCaiWuView");
    // Tab 2 is where the days were left before the log was opened.
    EXPECT_EQ(markedTab(screen()), 2);
    expectOnTap("btn_back", {});
    EXPECT_TRUE(screen().shows("BankerMemberSettingView"));
}

TEST_F(RecordsJourney, ThePlayerLooksThroughTheirOwn)
{
    logIn("player1");
    go(screen(), "btn_function");
    expectOnTap("btn_finance", only(FINANCE_STAT, {{"t", 1}}), "player-week");
    expectOnTap("cpn_topBtnBar/tab0", {});
    expectOnTap("cpn_topBtnBar/tab1", only(FINANCE_STAT, {{"t", 2}}));
    // Last week's first row is its Sunday, 3 March, 13 days before the tests' Saturday.
    expectRounds("row0", only(RESULT_DETAIL, {{"p", 0}, {"s", 499}, {"d", today - 13 * oneDay}}), "player-draws");
    expectBackTo("PlayerCaiWuView");
    // The player's log opens on period 3 at once, unlike the banker's log of a member, which opens
    // on period 1.
    expectOnTap("cpn_topBtnBar/tab3", only(IN_OUT_GOLD_DETAIL, {{"p", 0}, {"s", 400}, {"t", 3}}), "player-log");
    expectBackTo("PlayerCaiWuView");
    EXPECT_EQ(markedTab(screen()), 1);
    expectOnTap("btn_back", {});
    EXPECT_TRUE(screen().shows("PlayerFunctionView"));
}

/// A banker whose history has just come in and asked for this week.
class History : public ScriptedClient
{
protected:
    void SetUp() override
    {
        logIn(R"({"id": 1, "un": "banker"})"_json);
        screen().settle();
        screen().tap("BottomButtonBar/tab3");
        // Taken before the transition runs, so that what the view asks for while it comes in is
        // still waiting when a test gives its first answer.
        server.takeRequests();
        screen().advance(showTransition);
    }

    // Returns the body of the request that was answered, so a test can also check what the view
    // asked for.
    Json answer(int code, const Json &reply)
    {
        const Json request = server.answer(code, reply);
        screen().settle();
        return request;
    }

    // Two replies are needed, in this order: the week's, whose row for the 16th tells the view
    // which day is today, and then that day's bettors.
    void showBettors(const Json &bettors)
    {
        answer(FINANCE_STAT, R"({"l": [{"ct": 1710518400000}]})"_json);
        answer(PLAYER_BET_STAT, bettors);
    }

    // For steps where one tap leads to one request. The reply comes after the transition, so the
    // new view is in place to receive it.
    void follow(const QString &path, int code, const Json &reply)
    {
        go(screen(), path);
        answer(code, reply);
    }

    QString row(int index) { return line(screen(), u"row%1"_s.arg(index)); }
    QString total() { return line(screen(), "add_Zonjing"); }
    int sizeOf(const QString &path) { return screen().property(path, "font").value<QFont>().pixelSize(); }
};

TEST_F(History, DaysAreSummedAndOnlyThoseWithRoundsOpen)
{
    EXPECT_FALSE(screen().shows("LoadingWin")) << "the first request is a quiet one";
    showBettors(QJsonObject());
    audio.played.clear();
    // The total adds up all three rows, also the one without a readable date: 2 + 0 + 5 rounds,
    // 100 + 0 + 2500.5 staked and -10000 + 0 + 10070 won. The day without rounds gets a plain
    // label in place of the button.
    follow("cpn_topBtnBar/tab1", FINANCE_STAT, R"({"l": [{"ct": 1710345600000, "n": 2, "g": 100, "rt": -10000},
        {"ct": 1710432000000, "n": 0, "g": 0, "rt": 0}, {"ct": 1e300, "n": 5, "g": 2500.5, "rt": 10070}]})"_json);
    EXPECT_EQ(audio.played, QStringList{"button"});
    EXPECT_EQ(row(0), "2|100|-10,000|03-14周四");
    EXPECT_EQ(row(2), "5|2,500.5|+10,070|--");
    EXPECT_EQ(sizeOf("row0/btn_result"), 30);
    EXPECT_EQ(sizeOf("row2/btn_result"), 24);
    EXPECT_FALSE(screen().shows("row1/btn_result"));
    EXPECT_EQ(screen().text("row1/lbl_result"), "0");
    EXPECT_EQ(total(), "本周|+70|7|2,600.5");

    follow("cpn_topBtnBar/tab2", FINANCE_STAT, R"({"l": 7})"_json);
    EXPECT_EQ(total(), "本周|+70|7|2,600.5") << "a reply without a list changes nothing";
}

TEST_F(History, TodayIsTheLastDayRowOnTodaysDayOfTheMonth)
{
    // On the first of a month, whose total's code 1 would read as 1 January 1970.
    constexpr double firstOfMarch = today - 15 * oneDay;
    // February 2024 has 29 days, so this is 1 February and shares its day of the month with 1
    // March.
    constexpr double firstOfFebruary = firstOfMarch - 29 * oneDay;
    clock.setWallTime(static_cast<qint64>(firstOfMarch + oneDay / 2));
    // The only row is 2 March while the clock says noon on the 1st. No row matches and no earlier
    // day is known, so the bettors are asked for with a null day.
    answer(FINANCE_STAT, QJsonObject{{"l", QJsonArray{QJsonObject{{"ct", firstOfMarch + oneDay}}}}});
    EXPECT_EQ(answer(PLAYER_BET_STAT, QJsonObject()), R"({"d": null})"_json);

    // Rows are matched by the day of the month alone. Both match here and the later row in the
    // list wins, which is 1 February.
    follow("cpn_topBtnBar/tab3", FINANCE_STAT,
           QJsonObject{{"l", QJsonArray{QJsonObject{{"ct", firstOfMarch}}, QJsonObject{{"ct", firstOfFebruary}}}}});
    screen().tap("cpn_topBtnBar/tab0");
    EXPECT_EQ(server.takeRequests(), only(PLAYER_BET_STAT, {{"d", firstOfFebruary}}));

    // The 16th doesn't match the 1st, so the day found before stays in use.
    follow("cpn_topBtnBar/tab2", FINANCE_STAT, QJsonObject{{"l", QJsonArray{QJsonObject{{"ct", today}}}}});
    screen().tap("cpn_topBtnBar/tab0");
    EXPECT_EQ(server.takeRequests(), only(PLAYER_BET_STAT, {{"d", firstOfFebruary}})) << "no day matched, none is lost";
}

TEST_F(History, BettorsChosenBeforeTodayIsKnownAreAskedForOnceItIs)
{
    // Drops the week's request, so the view stays without a day until the reply is sent by hand
    // below.
    server.takeRequests();
    screen().tap("cpn_topBtnBar/tab0");
    EXPECT_EQ(server.takeRequests(), Requests());
    server.send(FINANCE_STAT, R"({"l": [{"ct": 1710518400000}]})"_json);
    EXPECT_EQ(server.takeRequests(), only(PLAYER_BET_STAT, {{"d", today}}));
}

TEST_F(History, BettorsAreAskedForWhenAnotherTabCameFirst)
{
    server.takeRequests();
    follow("cpn_topBtnBar/tab3", FINANCE_STAT, R"({"l": [{"ct": 1710518400000}]})"_json);
    screen().tap("cpn_topBtnBar/tab0");
    // One request must be left after the reply and the tap together: the reply alone must not ask
    // for bettors while another tab is chosen.
    EXPECT_EQ(server.takeRequests(), only(PLAYER_BET_STAT, {{"d", today}}));
}

TEST_F(History, TheBettorsTotalAgreesWithItsRows)
{
    // A bettor without a stake gets no row, but their round is counted: 3 + 1 + 2 = 6. An empty nn
    // falls back to un.
    showBettors(R"({"l": [{"un": "ann", "nn": "", "c": 3, "sg": 500, "lg": -200}, {"un": "idle", "c": 1, "sg": 0},
        {"un": "bob", "nn": "阿波", "c": 2, "sg": 120.5, "lg": 80}]})"_json);
    EXPECT_EQ(row(0), "3|500|-200|ann");
    EXPECT_EQ(row(1), "2|120.5|+80|阿波");
    EXPECT_EQ(total(), "总计|-120|6|620.5");

    for (const Json &empty : {R"({"l": []})"_json, R"({"l": 7})"_json}) {
        server.send(PLAYER_BET_STAT, empty);
        screen().settle();
        EXPECT_EQ(total(), "总计|-120|6|620.5") << "the last day with bettors stays";
        EXPECT_FALSE(screen().shows("row0"));
        EXPECT_TRUE(screen().shows("lbl_empty"));
    }
    screen().screenshot("records-empty");

    // Both sums reach 4e9, which a 32-bit integer can't hold. The rounds are written without
    // separators, the points with them.
    server.send(PLAYER_BET_STAT, R"({"l": [{"c": 2e9, "sg": 2e9}, {"c": 2e9, "sg": 2e9}]})"_json);
    screen().settle();
    EXPECT_EQ(total(), "总计|0|4000000000|4,000,000,000");
}

TEST_F(History, EachBettorOpensWithTheirOwnTotalWhateverTheirName)
{
    // The first bettor is named like the total's own label, so a row styled as the total by its
    // name would differ in colour from the second.
    showBettors(R"({"l": [{"id": 7, "nn": "总计", "c": 1, "sg": 5, "lg": 40},
        {"id": 8, "un": "bob", "c": 1, "sg": 5, "lg": -5}]})"_json);
    EXPECT_EQ(screen().property("row0/lbl_un", "color"), screen().property("row1/lbl_un", "color"));
    go(screen(), "row0/btn_result");
    EXPECT_EQ(screen().text("winlose"), "") << "the total waits for the rounds";
    EXPECT_EQ(answer(BANKER2PLAYER_RESULT_DETAIL, R"({"l": []})"_json)["id"], Json(7));
    EXPECT_EQ(screen().text("winlose"), "");
    // The total is the lg of the bettor's row, not a sum of the rounds: +40 here although the
    // single round has 0, and -5 below although the rounds add up to 9. It appears once the reply
    // holds a round, even one that gets no row.
    server.send(BANKER2PLAYER_RESULT_DETAIL, R"({"l": [{"n": 1, "rt": 0}]})"_json);
    screen().settle();
    EXPECT_FALSE(screen().shows("row0"));
    EXPECT_EQ(screen().text("winlose"), "+40");

    go(screen(), "btn_back");
    follow("row1/btn_result", BANKER2PLAYER_RESULT_DETAIL, R"({"l": [{"n": 1, "rt": 0}, {"n": 2, "rt": 9}]})"_json);
    EXPECT_EQ(screen().text("winlose"), "-5");
    EXPECT_EQ(screen().text("row0/lbl_jushu"), "2") << "a round without win or loss is left out";
}

TEST_F(History, BetDetailsShowEachZoneInWholePoints)
{
    showBettors(R"({"l": [{"id": 7, "nn": "一二三四五六七八", "c": 9999, "sg": 99999999.99, "lg": -99999999}]})"_json);
    // The row adds the stakes with their fractions, 10.75 + 300 + 99999999 - 1.5 = 100000308.25,
    // while the details cut each one towards zero, so 10.75 shows as 10 and -1.5 as -1.
    screen().screenshot("records-bettors-longest");
    follow("row0/btn_result", BANKER2PLAYER_RESULT_DETAIL, R"({"l": [{"ct": 1709773500000, "n": 123456,
        "rs": "3,1,6", "rt": 99999999, "ctt": "{\"1\": 10.75, \"2\": \"300\", \"45\": 99999999, \"56\": -1.5}"}]})"_json);
    EXPECT_EQ(row(0), "09:05|123456|100,000,308.25|+99,999,999");
    screen().screenshot("records-member-draws-longest");
    go(screen(), "row0/btn_result");
    const std::pair<const char *, const char *> amounts[] = {
        {"lbl_yu", "10"}, {"lbl_xia", "300"}, {"lbl_jiqian", "99999999"}, {"lbl_jihulu", "-1"}};
    for (const auto &[label, amount] : amounts)
        EXPECT_EQ(screen().text(label), amount);
    // There are 21 zones and four have stakes, which leaves 17 zeros.
    EXPECT_EQ(screen().texts("cpn_detail").count("0"), 17);
    screen().screenshot("records-bet-details-longest");
}

TEST_F(History, ALongListMakesOnlyTheRowsOnScreenAndHidesNoStake)
{
    QJsonObject everyZone;
    // Every zone gets a stake of its own, so the row has the most texts it can need.
    for (const int zone : ZoneCode::all)
        everyZone[QString::number(zone)] = zone * 1999;
    const QString ctt = QString::fromUtf8(ObjectUtil::stringJson(everyZone));
    QJsonArray rounds;
    for (int n = 1; n <= 499; ++n)
        rounds.append(QJsonObject{{"ct", today}, {"n", n}, {"rs", "1,2,3"}, {"rt", -99'999'999}, {"ctt", ctt}});
    showBettors(QJsonObject());
    follow("cpn_topBtnBar/tab4", RESULT_DETAIL, QJsonObject{{"l", rounds}});
    screen().screenshot("records-banker-draws-longest");

    // Rows are made for what fits on the screen, not for all 499 rounds. The first must still hold
    // all 21 stakes within its bounds.
    EXPECT_LT(screen().findAll("cpn_touzi").size(), 12);
    EXPECT_EQ(screen().texts("row0/lbl_glod").size(), 21);
    EXPECT_TRUE(screen().geometry("row0").contains(screen().geometry("row0/lbl_glod")));
}

TEST_F(History, ALogKeepsItsRowsOnARefusalAndEmptiesWithoutAList)
{
    showBettors(QJsonObject());
    follow("cpn_topBtnBar/tab5", OPERATOR_DETAIL, R"({"l": [{"ct": 1704038340000, "nn": "阿明", "g": -3000}]})"_json);
    EXPECT_EQ(row(0), "12-31\n23:59|阿明|-3,000");

    // The route is pushed directly, with no member chosen, because the log's handling of replies
    // is all that matters here.
    context().navigator.pushView(Route::BankerLookPlayerCaiWu{});
    screen().advance(showTransition);
    answer(BANKER2PLAYER_FINANCE_STAT, QJsonObject());
    follow("cpn_topBtnBar/tab3", BANKER2PLAYER_IN_OUT_GOLD_DETAIL,
           R"({"f": 0, "l": [{"ct": 1709773500000, "g": 500, "lg": 12000}, {"g": 0, "lg": 9999}]})"_json);
    // With f at 101 the reply is a refusal and its empty list is ignored. With f at 0, further
    // down, a reply without any list does empty the log.
    follow("cpn_topBtnBar/tab1", BANKER2PLAYER_IN_OUT_GOLD_DETAIL, R"({"f": 101, "l": []})"_json);
    // A change above zero reads 恢复 and a change of 0 reads 降低. The missing time becomes two
    // dashes.
    EXPECT_EQ(row(0), "03-07\n09:05|恢复|+500|12,000");
    EXPECT_EQ(row(1), "--|降低|0|9,999");
    EXPECT_EQ(sizeOf("row0/lbl_result"), 24);
    EXPECT_EQ(sizeOf("row1/lbl_result"), 30);

    follow("cpn_topBtnBar/tab2", BANKER2PLAYER_IN_OUT_GOLD_DETAIL, R"({"f": 0})"_json);
    EXPECT_TRUE(screen().shows("lbl_empty"));
}

} // namespace
