#include "trial/Trial.h"

#include "core/bus/CommandChannel.h"
#include "core/protocol/Codes.h"
#include "support/CoreRig.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace CommandOfGame;

namespace {

/// A trial, and a room that treats the account as the player's room does while it is on screen.
struct TrialTest : testing::Test, FakePlatform
{
    TrialTest()
    {
        for (int code = JOIN_GAME; code <= GAME_OVER; ++code)
            room.addCommand(code, [this](const Command &command) { take(command); });
        for (const int code : {CommandOfFinance::FINANCE_STAT, CommandOfFinance::RESULT_DETAIL})
            room.addCommand(code, [this](const Command &command) { take(command); });
        room.open();
    }

    void take(const Command &command)
    {
        last[command.code] = command.data;
        times[command.code].append(clock.elapsed().count());
        core.session.player.setValue(command.data["me"]);
        if (command.code == BET && command.data.succeeded())
            core.session.player.g -= command.data["g"].amount();
    }

    void logIn(LoginType type = LoginType::PlayerTrial)
    {
        core.session.loginInfo.loginType = type;
        core.serverCommon.login({}, {});
    }

    Json ask(int code, const Json &request = {})
    {
        core.requestRouter.send(code, request);
        return last.value(code);
    }

    FakeNotices notices;
    Core core{services(), {}, {}, notices, trial};
    Trial trial{core};
    CommandChannel room{core.bus};
    QMap<int, Json> last;
    QMap<int, QList<qint64>> times;
};

TEST(Payout, EveryZoneHasItsEdgeOverAllThrows)
{
    for (const int zone : ZoneCode::all) {
        double sum = 0;
        for (int i = 0; i < 216; ++i)
            sum += Payout::Compute_win({{zone, 1}}, {1 + i % 6, 1 + i / 6 % 6, 1 + i / 36});
        EXPECT_EQ(sum, zone < 10 ? -17 : -18) << zone;
    }
    EXPECT_EQ(Payout::Compute_win({{25, 10}, {2, 10}, {5, 10}, {26, 10}}, {2, 2, 5}), 100);
    EXPECT_EQ(Payout::Compute_win({{1, 10}, {12, 10}}, {1, 1, 1}), 20);
    EXPECT_EQ(Payout::Compute_win({{13, 10}, {35, 10}, {15, 10}, {2, 10}}, {1, 3, 5}), 140);
}

TEST_F(TrialTest, BankerRoundsKeepTheirTimesAndTotals)
{
    logIn(LoginType::BankerTrial);
    clock.advance(14s);
    EXPECT_EQ(times[BET_POOL_INFO].size(), 33);
    EXPECT_EQ(ask(JOIN_GAME)["gi"]["bt"].integer(), 12);
    random.upcoming = {0.7, 0.2, 0.2};
    clock.advance(18400ms);
    EXPECT_EQ(last[GAME_RESULT]["me"]["g"].integer(), 277);
    trial.clear();
    clock.advance(60s);
    EXPECT_EQ(times[READY_NEXT], (QList<qint64>{100, 32'300}));
    EXPECT_EQ(times[GAME_BET] + times[BET_OVER] + times[GAME_RESULT], (QList<qint64>{300, 10'300, 14'300}));
    EXPECT_EQ(ask(CommandOfFinance::RESULT_DETAIL)["l"].items().size(), 11);
    const auto month = ask(CommandOfFinance::FINANCE_STAT, QJsonObject{{"t", 3}})["l"].items();
    ASSERT_EQ(month.size(), 31);
    EXPECT_EQ(month[15]["n"].integer(), 11);
}

TEST_F(TrialTest, ALateJoinIsToldTheTimeLeft)
{
    logIn();
    for (const auto &[at, left] :
         {std::pair{500ms, 8800}, {10'200ms, -900}, {11'000ms, 0}, {15'300ms, 11'000}, {30'000ms, 6000}}) {
        clock.advance(at - clock.elapsed());
        EXPECT_EQ(ask(JOIN_GAME)["gi"]["bt"].integer(), 12);
        EXPECT_EQ(ask(GET_GAME_STATE)["nt"].integer(), left);
    }
}

TEST_F(TrialTest, TheScoreEqualsTheBooksThroughTopUpsMenusAndLogins)
{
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
            const double amount = step == 4 && round % 5 == 0 ? balance - staked + round % 2 : chance.bounded(1, 9000);
            core.serverGame.bet(amount, zone);
            if (staked + amount <= balance) {
                ASSERT_TRUE(last[BET].succeeded());
                stakes[zone] += amount;
                staked += amount;
            } else {
                ASSERT_EQ(last[BET].failureCode(), 119);
                notices.offers.takeLast().accepted();
                balance += 100'000;
                ++topUps;
            }
            if (chance.bounded(20) == 0)
                logIn();
            if (chance.bounded(30) == 0) {
                trial.clear();
                logIn();
                clock.advance(500ms);
                stakes.clear();
                staked = today = 0;
            }
            ASSERT_EQ(core.session.player.usableScore(), balance - staked);
        }
        const bool inMenu = chance.bounded(3) == 0;
        if (inMenu)
            room.close();
        clock.advance(32'200ms);
        if (inMenu) {
            room.open();
            ask(JOIN_GAME);
        }
        const auto dice = ask(RECORD_LIST)["l"].items().first()["rs"].items();
        const double result = Payout::Compute_win(stakes, {dice[0].integer(), dice[1].integer(), dice[2].integer()});
        balance += result;
        today += result;
        ASSERT_EQ(core.session.player.usableScore(), balance);
        ASSERT_EQ(core.session.player.tr, today);
    }
    EXPECT_GT(topUps, 0);
    EXPECT_EQ(device.opened.size(), topUps);
    EXPECT_FALSE(times.contains(BET_POOL_INFO));
}

} // namespace
