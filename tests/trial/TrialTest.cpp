#include "trial/Trial.h"

#include "core/bus/CommandChannel.h"
#include "core/protocol/Codes.h"
#include "core/util/ObjectUtil.h"
#include "support/CoreRig.h"
#include "support/Printers.h"

#include <QDateTime>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include <ctime>

using namespace std::chrono_literals;
using namespace CommandOfFinance;
using namespace CommandOfGame;
using testing::ElementsAre;

namespace {

/// A trial, and a room that treats the account as the player's room does while it is on screen.
struct TrialTest : testing::Test, FakePlatform
{
    // The room hears only the code ranges registered here. A code outside them never reaches
    // `last`, so `ask` would return nothing for it even if an answer were sent.
    TrialTest()
    {
        const auto listen = [this](int from, int to) {
            for (int code = from; code <= to; ++code)
                room.addCommand(code, [this](const Command &command) { take(command); });
        };
        listen(CommandOfMember::ADD_PLAYER, CommandOfMember::SEND_PLAYER_LICENSE);
        listen(JOIN_GAME, GAME_OVER);
        listen(FINANCE_STAT, BANKER2PLAYER_IN_OUT_GOLD_DETAIL);
        listen(CommandOfComponent::LOGIN_SUCCESS, CommandOfComponent::LOGIN_SUCCESS);
        listen(TrialDesk::limit, TrialDesk::limit);
        room.open();
    }

    // Does the two things to the account that the tests depend on: it applies the `me` part of a
    // command, then takes an accepted stake off the score. A refused bet must leave the score
    // alone, hence the check for success.
    void take(const Command &command)
    {
        last[command.code] = command.data;
        times[command.code].append(clock.elapsed().count());
        heard.append(command.code);
        core.session.player.setValue(command.data["me"]);
        if (command.code == BET && command.data.succeeded())
            core.session.player.g -= command.data["g"].amount();
    }

    // The role has to be in the session before the login call, because the credentials are empty
    // and nothing else tells a player from a banker.
    Json logIn(LoginType type = LoginType::PlayerTrial)
    {
        core.session.loginInfo.loginType = type;
        core.serverCommon.login({}, {});
        return last[CommandOfComponent::LOGIN_SUCCESS];
    }

    /// Nothing for a request that gets no answer.
    Json ask(int code, const Json &request = {})
    {
        heard.clear();
        // Without this, a request that gets no answer would return the answer to an earlier one.
        last.remove(code);
        core.requestRouter.send(code, request);
        return last.value(code);
    }

    /// Lets the next betting end, and goes on to its result, which has these dice.
    void throwDice(const Faces &dice)
    {
        // Small steps stop the clock within 100 ms of the end of betting, whatever moment the test
        // calls this at. The count is taken first, so an earlier round's end does not satisfy the
        // loop.
        for (const qsizetype before = times[BET_OVER].size(); times[BET_OVER].size() == before;)
            clock.advance(100ms);
        // Aims at the middle of each face's sixth: 2 becomes 0.25, and 0.25 * 6 = 1.5 lies in the
        // second sixth. The values are queued only now, because a banker's pool draws from the
        // same source during betting and would use them up.
        for (const int face : dice)
            random.upcoming.append((face - 0.5) / 6);
        clock.advance(4s);
    }

    // The answer must hold a list under `l`, since the result is dereferenced without a check.
    static QList<double> column(const Json &answer, const char *key)
    {
        return *answer["l"].list([key](const Json &row) { return row[key].amount(); });
    }

    // The start value is 0.0, not 0, so that the addition is done in doubles.
    static double sum(const QList<double> &values) { return std::accumulate(values.begin(), values.end(), 0.0); }

    // The order of these members matters. `core` takes `notices`, and also `trial`, whose
    // constructor has not run yet, so `Core` may do no more than keep the reference while it is
    // built. `room` comes after the core whose bus it uses and is destroyed before it.
    FakeNotices notices;
    Core core{services(), {.promotionUrl = QUrl("https://example.org/games")}, {}, notices, trial};
    Trial trial{core};
    CommandChannel room{core.bus};
    QMap<int, Json> last;
    QMap<int, QList<qint64>> times;
    /// The codes since the last `ask`.
    QList<int> heard;
};

TEST(Payout, EveryZoneHasItsEdgeOverAllThrows)
{
    // How many of the 216 throws give each result for a point staked. They sum to -17 and to -18.
    using Counts = QMap<double, int>;
    // One die in three shows the face in 3 * 5 * 5 throws, two dice in 3 * 5, all three in one.
    const Counts face{{-1, 5 * 5 * 5}, {1, 3 * 5 * 5}, {2, 3 * 5}, {3, 1}};
    // Both faces appear with a different third die in 6 * 4 throws and pay 5; with one of them
    // doubled, in 2 * 3 throws, they pay 8. The other 186 lose.
    const Counts pair{{-1, 186}, {5, 6 * 4}, {8, 2 * 3}};
    for (const int zone : ZoneCode::all) {
        Counts counts;
        // Reads `i` as three base-6 digits, so each ordered throw comes up exactly once: 8 gives
        // 3, 2, 1 and 215 gives 6, 6, 6.
        for (int i = 0; i < 216; ++i)
            ++counts[Payout::Compute_win({{zone, 1}}, {1 + i % 6, 1 + i / 6 % 6, 1 + i / 36})];
        EXPECT_EQ(counts, zone < 10 ? face : pair) << zone;
    }
    // Zone 25 pays 8 * 10 because the 2 is doubled, zone 2 pays 20, zone 5 pays 10 and zone 26
    // loses 10: 100 in all.
    EXPECT_EQ(Payout::Compute_win({{25, 10}, {2, 10}, {5, 10}, {26, 10}}, {2, 2, 5}), 100);
    EXPECT_EQ(Payout::Compute_win({{1, 10}, {12, 10}}, {1, 1, 1}), 20);
    EXPECT_EQ(Payout::Compute_win({{13, 10}, {35, 10}, {15, 10}, {2, 10}}, {1, 3, 5}), 140);
    EXPECT_EQ(Payout::Compute_win({{12, 2e9}}, {1, 1, 2}), 16e9) << "beyond 32 bits";
}

TEST_F(TrialTest, RoundsKeepTheirTimesUntilTheLogout)
{
    logIn(LoginType::BankerTrial);
    EXPECT_EQ(core.session.gameBetSet.bt, GameBetSet().bt) << "a trial leaves the real room's settings alone";
    clock.advance(1s);
    // The request is answered, but the expected times below show that it does not interrupt the
    // rounds.
    ask(STOP_GAME);
    // Brings the clock to 32.4 s, between the second round's ready at 32.3 s and its betting at
    // 32.5 s. The logout must therefore cancel a step that is already due, and the minute after it
    // must stay silent.
    clock.advance(31400ms);
    trial.clear();
    clock.advance(60s);

    EXPECT_THAT(times[READY_NEXT], ElementsAre(100, 32'300));
    EXPECT_THAT(times[GAME_BET] + times[BET_OVER] + times[GAME_RESULT], ElementsAre(300, 10'300, 14'300));
    // One every 300 ms of betting, from 600 ms to 10.2 s.
    ASSERT_EQ(times[BET_POOL_INFO].size(), 33);
    EXPECT_EQ(times[BET_POOL_INFO].first(), 600);
    EXPECT_EQ(last[READY_NEXT], R"({"f": 0, "n": 12, "st": 0, "nt": 200})"_json);
    EXPECT_EQ(last[GAME_BET], R"({"f": 0, "nt": 10000})"_json);
    EXPECT_EQ(last[BET_OVER], R"({"f": 0, "nt": 0})"_json);
}

TEST_F(TrialTest, ALateJoinIsToldTheTimeLeft)
{
    struct Case
    {
        Milliseconds sinceLogin;
        int state, playersTime, bankersTime;
    };
    for (const LoginType role : {LoginType::PlayerTrial, LoginType::BankerTrial}) {
        trial.clear();
        logIn(role);
        const Milliseconds login = clock.elapsed();
        // During betting the time left is counted in whole tenths, less one second: at 550 ms, 200
        // ms have gone, so 10,000 - 200 - 1000 = 8800. In the last second it is negative: 10,000 -
        // 9900 - 1000 = -900. The two roles differ only once the result is out.
        for (const Case &at : {Case{150ms, 1, 200, 200}, Case{550ms, 2, 8800, 8800}, Case{10'200ms, 2, -900, -900},
                               Case{11s, 3, 0, 0}, Case{15'300ms, 4, 11'000, 0}, Case{30s, 4, 6000, 0}}) {
            SCOPED_TRACE(at.sinceLogin.count());
            // Measured from the login rather than from the previous case, so the offsets must
            // ascend within the list.
            clock.advance(login + at.sinceLogin - clock.elapsed());
            EXPECT_EQ(ask(JOIN_GAME)["gi"]["bt"].integer(), 12);
            const int left = role == LoginType::PlayerTrial ? at.playersTime : at.bankersTime;
            EXPECT_EQ(ask(GET_GAME_STATE),
                      Json(QJsonObject{
                          {"f", 0}, {"st", 1'836'967'220}, {"bs", 1}, {"s", at.state}, {"n", 11}, {"nt", left}}));
        }
    }
}

TEST_F(TrialTest, TheBankersRoundsAddUp)
{
    logIn(LoginType::BankerTrial);
    // Has to be read before the first real round adds to today's stakes. The login has already
    // drawn its made-up rounds, so the values queued next go to the pool alone.
    const double madeUpStake = sum(column(ask(RESULT_DETAIL), "g"));
    // Two picks of the pool, the second of which adds nothing; the other 31 give the first zone 1 each.
    random.upcoming = {0.99, 0.999, 0.05, 0};
    // Each pick uses two values, one for the zone and one for the amount. Here 0 chooses zone 5
    // and 0.03 gives 1, while the first pick above put 49 on zone 36 and the second put 0 on zone
    // 3.
    for (int pick = 0; pick < 31; ++pick)
        random.upcoming += {0, 0.03};
    clock.advance(10'200ms);
    // `take` copies only the account's part of a command, so the pool has to be handed to the game
    // node by hand.
    core.newGameNode().setTotalBetPool(last[BET_POOL_INFO]["pl"]);

    int today = 0;
    for (const auto &[dice, total] : {std::pair{Faces{5, 2, 2}, 277}, {{1, 1, 1}, 439}, {{3, 2, 1}, 141}}) {
        throwDice(dice);
        today += total;
        // `tr` runs on over the rounds: 277, then 716, then 857.
        EXPECT_EQ(last[GAME_RESULT]["me"], Json(QJsonObject{{"g", total}, {"tr", today}}));
        EXPECT_EQ(last[GAME_RESULT]["bk"], last[GAME_RESULT]["me"]);
        EXPECT_EQ(last[GAME_RESULT]["lr"].items().size(), 21);
    }
    EXPECT_EQ(ask(JOIN_GAME), R"({"f": 0, "me": {"tr": 857}, "bk": {"tr": 857},
        "gi": {"bt": 12, "sp": 1, "mp": 5, "bp": 8, "mb": 10000000, "mpg": 50000000, "rs": [1, 2, 3]}})"_json);

    const Json records = ask(RESULT_DETAIL);
    ASSERT_EQ(records["l"].items().size(), 13);
    const QString pool = R"({"5":31,"3":0,"2":null,"4":null,"6":null,"1":null,"46":null,"12":null,"16":null,"14":null,)"
                         R"("13":null,"15":null,"26":null,"23":null,"25":null,"24":null,"45":null,"56":null,"35":null,)"
                         R"("36":49,"34":null})";
    // Index 10 is the first real round, after the ten made up at login. Its dice are listed in
    // ascending order although they fell as 5, 2, 2. In the pool a zone that was picked with 0
    // differs from one that was never picked, which is null.
    EXPECT_EQ(records["l"].items()[10], Json(QJsonObject{{"ct", ManualClock::defaultStart + 14'300},
                                                         {"n", 11},
                                                         {"rs", QJsonArray{2, 2, 5}},
                                                         {"rt", 277},
                                                         {"ctt", pool}}));
    const Json week = ask(FINANCE_STAT);
    // The pool's stakes: 31 + 0 + 49.
    EXPECT_EQ(column(week, "g").last(), madeUpStake + 80);
    EXPECT_EQ(column(week, "rt").last(), sum(column(records, "rt")));
    EXPECT_EQ(column(week, "n").last(), 13);
}

TEST_F(TrialTest, TheBankerGetsItsCannedAnswersAndNoOthers)
{
    EXPECT_EQ(logIn(LoginType::BankerTrial), R"({"f": 0, "gi": {"v": 1},
        "p": {"un": "Banker", "nn": "试玩房主", "id": 0, "llt": 0, "g": 0, "tr": 0, "gg": 50000000}})"_json);

    const Json done = R"({"f": 0})"_json;
    // An empty entry means that the banker gets no answer at all. The clock stands still during
    // these requests, so no pool or round command can be mistaken for one.
    const QList<std::pair<int, Json>> answers{
        {SET_GAME, done},
        {SET_BET, done},
        {STOP_GAME, done},
        {BOOT_GAME, done},
        {GET_GAME_SET,
         R"({"f": 0, "bs": 1, "st": 28800, "et": 64800, "mw": 11000, "ml": 10000, "lw": [1, 2, 3, 4, 5, 6, 0]})"_json},
        {GET_BET_SET, R"({"f": 0, "bt": 180, "sp": 1, "mp": 5, "bp": 8, "mb": 10000000, "mpg": 50000000})"_json},
        {CommandOfMember::WIN_OR_LOST_STAT, R"({"f": 0, "tc": 20, "wc": 0, "ws": 10000, "lc": 0, "ls": 0})"_json},
        {CommandOfMember::CHILD_PLAYER_COUNT, {}},
        {BET_POOL_INFO, {}},
        {LEFT_GAME, {}},
        {RECORD_LIST, {}},
        {BET, {}}};
    for (const auto &[code, answer] : answers)
        EXPECT_EQ(ask(code), answer) << code;

    const Json members = ask(CommandOfMember::CHILD_PLAYER_LIST);
    ASSERT_EQ(members["pl"].items().size(), 20);
    EXPECT_EQ(members["tc"].integer(), 20);
    // Ids count from 1 but names from 0, so the twentieth member is `play19`.
    EXPECT_EQ(members["pl"].items().last(),
              R"({"id": 20, "un": "play19", "nn": "玩家19", "ug": 10000000, "gg": 10000000})"_json);
    EXPECT_EQ(ask(JOIN_GAME_PLAYERS), Json(QJsonObject{{"pl", members["pl"].value()}}));

    // A banker's request about one member is answered first under the banker's own code and then,
    // with the same data, under the member's code.
    for (const auto &[ofMember, own] : {std::pair<int, int>{BANKER2PLAYER_FINANCE_STAT, FINANCE_STAT},
                                        {BANKER2PLAYER_RESULT_DETAIL, RESULT_DETAIL}}) {
        const Json answer = ask(ofMember, R"({"id": 3, "t": 3})"_json);
        EXPECT_THAT(heard, ElementsAre(own, ofMember));
        EXPECT_EQ(answer, last[own]);
        EXPECT_EQ(answer["l"].items().size(), own == FINANCE_STAT ? 31 : 10);
    }
}

TEST_F(TrialTest, ThePlayersBetsAreBookedPaidAndRecorded)
{
    core.store.setValue(StoreKey::keepData, 500);
    EXPECT_EQ(logIn(), R"({"f": 0, "gi": {"v": 1}, "p": {"id": 45, "un": "游客", "nn": 111111, "pun": "房主游客",
        "llt": 1367899442427, "ss": 0, "g": 0, "gg": 10000, "tr": 0, "sp": 1, "mp": 5, "bp": 8,
        "sbs": 1, "sbb": 10000, "mbs": 1, "mbb": 10000}})"_json);
    EXPECT_FALSE(core.store.getValue(StoreKey::keepData).exists());

    clock.advance(1s);
    // This stake is still open at the logout. If it counted in the next trial, the bets below
    // would exceed the 10,000 points.
    core.serverGame.bet(9000, 34);
    trial.clear();
    logIn();
    clock.advance(1s);
    core.serverGame.bet(4, 25);
    core.serverGame.bet(9990, 5);
    EXPECT_EQ(ask(BET, R"({"g": 7, "a": 25})"_json), R"({"f": 119})"_json) << "one point over the balance";
    // Zone 25 now holds 4 + 6 = 10, and all zones together 4 + 9990 + 6 = 10,000, exactly the
    // balance.
    EXPECT_EQ(ask(BET, R"({"g": 6, "a": 25})"_json), R"({"f": 0, "g": 6, "a": 25, "sg": 10, "tg": 10000})"_json)
        << "the stake that the logout left behind does not count";
    EXPECT_TRUE(ask(CANCLE_BET, R"({"a": 25})"_json).isMissing());

    // The first three values throw 5, 2, 2 and the last three give the `rn` of 4, 0, 2.
    random.upcoming = {0.7, 0.2, 0.2, 0.99, 0, 0.5};
    // With the second already gone, this ends exactly at the result, 14.3 s after the login. Zone
    // 25 wins 8 * 10 and zone 5 wins 9990, so 10,070.
    clock.advance(13'300ms);
    EXPECT_EQ(last[GAME_RESULT], R"({"f": 0, "nt": 18000, "rs": [2, 2, 5], "rn": [4, 0, 2],
        "lr": [{"a": 2, "rt": 10070}], "me": {"g": 10070, "tr": 10070}, "bk": {"g": 0, "tr": 0}})"_json);
    throwDice({1, 3, 6});
    EXPECT_EQ(ask(JOIN_GAME), R"({"f": 0, "me": {"tr": 10070}, "bk": {"tr": 0}, "gi": {"bt": 12, "st": 1836967220,
        "sp": 1, "mp": 5, "bp": 8, "mb": 10000000, "mpg": 50000000, "rs": [1, 3, 6]}})"_json);

    // Each login made up ten rounds. The round without a bet is in the history, but leaves no record.
    const QList<double> history = column(ask(RECORD_LIST), "n");
    ASSERT_EQ(history.size(), 22);
    // Newest first: the two real rounds, then the second login's made-up ones.
    EXPECT_THAT(history.first(4), ElementsAre(12, 11, 20, 19));
    const QList<Json> records = ask(RESULT_DETAIL)["l"].items();
    // Ten records from each login and the one round with bets, oldest first.
    ASSERT_EQ(records.size(), 21);
    EXPECT_EQ(records.last()["g"].amount(), 10'000);
    EXPECT_EQ(records.last()["rt"].amount(), 10'070);
    const Json stakes = ObjectUtil::objectJson(records.last()["ctt"].text().toUtf8());
    for (const int zone : ZoneCode::all)
        EXPECT_EQ(stakes[QString::number(zone)], zone == 5 ? Json(9990) : zone == 25 ? Json(10) : Json(QJsonValue()));
    EXPECT_EQ(sum(column(ask(FINANCE_STAT), "g")), sum(column(ask(RESULT_DETAIL), "g").sliced(10)))
        << "today's totals begin anew with each trial";
}

TEST_F(TrialTest, MadeUpRoundsLieEarlierTodayAndWithinTheirBounds)
{
    // Just after midnight there is little room for ten earlier rounds, and none of them may slip
    // into yesterday.
    for (const QTime now : {QTime(0, 0, 30), QTime(0, 1), QTime(1, 5), QTime(23, 59)}) {
        const QDateTime midnight = QDate(2024, 3, 16).startOfDay();
        clock.setWallTime(midnight.toMSecsSinceEpoch() + now.msecsSinceStartOfDay());
        for (int trials = 0; trials < 20; ++trials) {
            trial.clear();
            logIn();
            // Records pile up over the logins, so only the last ten belong to this one. They run
            // oldest first and the history newest first, hence the index 9 - i below.
            const QList<Json> rows = ask(RESULT_DETAIL)["l"].items().last(10);
            const QList<Json> history = ask(RECORD_LIST)["l"].items();
            auto before = static_cast<double>(midnight.toMSecsSinceEpoch());
            for (int i = 0; i < 10; ++i) {
                using namespace testing;
                const Json &row = rows[i];
                ASSERT_THAT(row["ct"].amount(), AllOf(Ge(before), Le(clock.wallTime())));
                before = row["ct"].amount();
                ASSERT_EQ(row["n"].integer(), i + 1);
                ASSERT_EQ(row["rs"], history[9 - i]["rs"]);
                ASSERT_THAT(row["rt"].integer(), AllOf(Ge(-49), Le(99), Ne(0)));
                ASSERT_THAT(row["g"].integer(), AllOf(Ge(1), Le(101)));
                ASSERT_THAT(row["ctt"].text().toStdString(),
                            MatchesRegex(R"(\{"[1-5]":)" + row["g"].text().toStdString() + R"(\})"));
            }
        }
    }
}

TEST_F(TrialTest, FinanceRowsFollowTheCalendar)
{
    // A zone whose clocks go forward on Sunday, 31 March 2024.
    const auto setZone = [](const QByteArray &zone) {
        qputenv("TZ", zone);
        tzset();
    };
    // Reads the current zone before it is changed, and puts it back even if an assertion leaves
    // the test early.
    const auto restore = qScopeGuard([&, usual = qgetenv("TZ")] { setZone(usual); });
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    logIn();

    struct Case
    {
        QDate today;
        int period;
        QDate first;
        int days;
    };
    // Weeks start on Sunday: a Saturday looks back six days, a Sunday starts its own week, and
    // period 2 is the week before. The unknown period 9 counts as the current week. A month has 31
    // rows from its first day, so April's last row is 1 May.
    for (const Case &asked : {Case{{2024, 4, 6}, 1, {2024, 3, 31}, 7}, Case{{2024, 3, 31}, 9, {2024, 3, 31}, 7},
                              Case{{2024, 4, 7}, 2, {2024, 3, 31}, 7}, Case{{2024, 4, 30}, 3, {2024, 4, 1}, 31}}) {
        SCOPED_TRACE(asked.period);
        clock.setWallTime(QDateTime(asked.today, QTime(20, 0)).toMSecsSinceEpoch());
        const QList<Json> rows = ask(FINANCE_STAT, QJsonObject{{"t", asked.period}})["l"].items();
        ASSERT_EQ(rows.size(), asked.days);
        for (int i = 0; i < asked.days; ++i) {
            const QDate day = asked.first.addDays(i);
            // Each row starts at local midnight. Since 31 March has only 23 hours here, adding 24
            // hours to its start would give 01:00 on 1 April.
            EXPECT_EQ(rows[i]["ct"].amount(), QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch());
            // The totals belong to the clock's present day, not the day of the login. Last week's
            // rows are therefore all 0.
            EXPECT_EQ(rows[i]["n"].integer(), day == asked.today ? 10 : 0);
        }
    }
}

TEST_F(TrialTest, TheScoreEqualsTheBooksThroughTopUpsMenusAndLogins)
{
    // A fixed seed repeats the same bets and interruptions in every run.
    QRandomGenerator chance(7);
    double balance = 10'000;
    double today = 0;
    int topUps = 0;
    logIn();
    clock.advance(500ms);
    for (int round = 0; round < 300; ++round) {
        Stakes stakes;
        double staked = 0;
        for (int step = 0; step < 5; ++step) {
            const int zone = ZoneCode::all.at(chance.bounded(21));
            // Every fifth round ends with a bet on the edge: exactly the remaining balance in even
            // rounds, which is accepted, and one point more in odd ones, which is refused.
            const double amount = step == 4 && round % 5 == 0 ? balance - staked + round % 2 : chance.bounded(1, 9000);
            core.serverGame.bet(amount, zone);
            if (staked + amount <= balance) {
                ASSERT_TRUE(last[BET].succeeded());
                stakes[zone] += amount;
                staked += amount;
            } else {
                ASSERT_EQ(last[BET].failureCode(), 119);
                // Accepting the offer adds 100,000 points but does not place the refused bet, so
                // the stakes stay as they were.
                notices.offers.takeLast().accepted();
                balance += 100'000;
                ++topUps;
            }
            // Logging in again without a logout must keep the open stakes and the balance.
            if (chance.bounded(20) == 0)
                logIn();
            if (chance.bounded(30) == 0) {
                trial.clear();
                logIn();
                clock.advance(500ms);
                stakes.clear();
                // A logout drops the open stakes and today's result, while the balance keeps its
                // winnings and top-ups.
                staked = today = 0;
            }
            ASSERT_EQ(core.session.player.usableScore(), balance - staked);
        }
        const bool inMenu = chance.bounded(3) == 0;
        // The wait covers the result, so the score has to come out right even when the room is
        // closed at the moment the round is paid.
        if (inMenu)
            room.close();
        // Exactly one round, which brings every pass of the loop back to the same point in the
        // betting.
        clock.advance(32'200ms);
        if (inMenu)
            room.open();
        // The dice come from the history because a closed room may have missed the result.
        const auto dice = ask(RECORD_LIST)["l"].items().first()["rs"].items();
        const double result = Payout::Compute_win(stakes, {dice[0].integer(), dice[1].integer(), dice[2].integer()});
        balance += result;
        today += result;
        ASSERT_EQ(core.session.player.usableScore(), balance);
        ASSERT_EQ(ask(JOIN_GAME)["me"]["tr"].amount(), today);
    }
    // Shows that the run reached the refused bets at all; otherwise the checks on top-ups would
    // prove nothing.
    EXPECT_GT(topUps, 0);
    EXPECT_EQ(device.opened, QList<QUrl>(topUps, core.config.promotionUrl));
    EXPECT_EQ(times[TrialDesk::limit].size(), topUps);
    // Uses `contains` because indexing the map would insert an entry.
    EXPECT_FALSE(times.contains(BET_POOL_INFO));
}

} // namespace
