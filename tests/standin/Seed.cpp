/*
 * Builds the accounts and then plays past rounds through the staking, transfer and settlement of
 * `World`, so scores follow from the recorded rounds. Order matters: members must exist before
 * they are looked up by name, and days run from oldest to latest because each handover depends on
 * the score that earlier rounds left. One random generator is passed through all the days. A round
 * with fixed dice and a last transfer to the first member end the run.
 */
#include "standin/Seed.h"

#include "standin/Chance.h"
#include "standin/World.h"

#include <algorithm>

namespace standin {
namespace {

constexpr qint64 hourMs = 3'600'000;
constexpr qint64 sittingMs = 2 * hourMs;
constexpr int pastDays = 35;
constexpr int roundsPerDay = 12;
constexpr int dayOff = 3; // days ago: the statistics need a day without rounds too
constexpr int daysBetweenHandovers = 4;
constexpr double firstMembersScore = 500;

struct MemberSeed
{
    const char *name;
    const char *nickname;
    const char *remark;
    double credit;
    double minBet;
    double singleMax;
    double pairMax;
    bool extra;
};

constexpr MemberSeed memberSeeds[] = {
    {"player1", "阿明", "老同学", 10'000, 1, 5'000, 1'000, false},
    {"player2", "小芳", "", 20'000, 10, 5'000, 2'000, true},
    {"player3", "老陈", "每周日交接", 50'000, 10, 10'000, 5'000, true},
    {"player4", "海风", "", 30'000, 5, 5'000, 2'000, true},
    {"player5", "好运来", "老陈介绍", 15'000, 1, 2'000, 1'000, true},
    {"player6", "林师傅", "", 8'000, 1, 1'000, 500, true},
    {"player7", "大头", "出差，暂停", 5'000, 1, 1'000, 500, false},
    {"player8", "美玲", "新加入", 2'000, 1, 1'000, 500, false},
};

void addMembers(World &world, const Room &room, qint64 time)
{
    for (const MemberSeed &given : memberSeeds) {
        Account &member = world.addMember(room, given.name, given.nickname, seededPassword);
        member.remark = given.remark;
        member.credit = given.credit;
        member.singleMin = member.pairMin = given.minBet;
        member.singleMax = given.singleMax;
        member.pairMax = given.pairMax;
        member.extra = given.extra;
        // Earlier values are set at half: player1's credit is recorded as going from 5,000 to
        // 10,000. The password entry carries empty texts in place of the values.
        member.changes = {
            {time, Property::Nickname, member.name, member.nickname},
            {time, Property::Password, "", ""},
            {time, Property::Credit, member.credit / 2, member.credit},
            {time, Property::SingleMax, member.singleMax / 2, member.singleMax},
        };
    }

    // A base of his own, which also puts fractions into the records.
    Account &favoured = *world.find("player3");
    // `settle` prefers a member's base to the room's whenever it differs from `roomBase`, so this
    // has to be set before the first round to count in all of them.
    favoured.singleBase = 1.05;
    favoured.changes.append({time, Property::SingleBase, roomBase, favoured.singleBase});
}

void playRound(World &world, Room &room, const QList<Account *> &players, QRandomGenerator &random, qint64 time)
{
    // A new round drops the wagers of the one before. Its number is right only if that one was
    // settled, since `settle` is what makes the history grow: after 24 settled rounds comes number
    // 25.
    room.round = {static_cast<int>(room.history.size()) + 1, time, chance::dice(random), {}, {}};
    for (Account *player : players) {
        player->lastLogin = time;
        // Gives 0, 1 or 2 tries, so a member may sit a round out.
        for (int bets = random.bounded(3); bets > 0; --bets) {
            const int zone = chance::zone(random);
            const double amount = chance::stake(random);
            // A try that exceeds the usable score or repeats a zone is dropped, not drawn again.
            if (amount <= player->usableScore() && !room.round.wagerOf(*player).stakes.contains(zone))
                world.stake(*player, zone, amount);
        }
    }
    world.settle(room);
}

/// Not left to chance: the banker's way to the round's rankings is a tap on its best winner or worst loser.
void playLatestRound(World &world, Room &room, qint64 time)
{
    // With faces 1, 3 and 5, zones 13 and 5 come up while 6 and 24 do not. Of the two losing
    // stakes player4's 500 is far above player5's 50.
    room.round = {static_cast<int>(room.history.size()) + 1, time, {1, 3, 5}, {}, {}};
    world.stake(*world.find("player2"), 13, 100);
    world.stake(*world.find("player3"), 5, 50);
    world.stake(*world.find("player4"), 6, 500);
    world.stake(*world.find("player5"), 24, 50);
    world.settle(room);
}

/// One sitting: those whose turn it is square their score with the banker, then the rounds are played.
void playDay(World &world, Room &room, QRandomGenerator &random, int daysAgo, qint64 start, qint64 end)
{
    // Dropping the last entry relies on `members` listing player8 last, and on the list not being
    // empty.
    auto players = world.members(room);
    players.removeLast(); // the newest member has no records yet
    players.removeIf([](const Account *member) { return member->stopped; });

    for (Account *player : std::as_const(players)) {
        // The id staggers the turns: id 2 is due 34, 30 and 26 days ago, id 3 is due 33 and 29
        // days ago. Transferring minus the score leaves exactly 0, and a score already at 0 gets
        // no transfer record.
        if ((daysAgo + player->id) % daysBetweenHandovers == 0 && player->score != 0)
            world.transfer(*player, -player->score, start);
    }
    // The first round falls on `start` and none on `end`: two hours with 12 rounds give one every
    // 10 minutes, the last after 110.
    for (int i = 0; i < roundsPerDay; ++i)
        playRound(world, room, players, random, start + (end - start) * i / roundsPerDay);
}

} // namespace

Room &seed(World &world, qint64 now)
{
    const Period today = Period::dayOf(now);
    // Steps back by calendar days, not by 24 hours, so the result stays 19:30 local time across a
    // clock change.
    const auto eveningOf = [&today](int daysAgo) {
        return QDateTime(today.first().addDays(-daysAgo), QTime(19, 30)).toMSecsSinceEpoch();
    };

    Account &banker = world.addBanker("banker", seededPassword);
    banker.nickname = "金满堂";
    banker.question = "你的生日日期";
    banker.answer = "0808";

    Room &room = world.roomOf(banker);
    // Seconds from midnight: 84,600 is 23:30, the closing time in the notice.
    room.plan.closesAt = 23 * 3600 + 30 * 60;
    room.notice = "欢迎来到金满堂！每天 08:00 至 23:30 开房，祝各位好运。";
    room.subPlayers = {{"player8", "美玲"}, {"sub1", "阿杰"}, {"sub2", "小雨"}, {"sub3", "老周"}, {"sub4", "春花"}};
    // One evening before the oldest round, so the recorded changes precede all play.
    addMembers(world, room, eveningOf(pastDays + 1));
    world.addBanker("newbie", seededPassword);

    // The fixed seed repeats the same dice, zones and stakes in every run. An extra draw anywhere
    // shifts all the draws after it.
    QRandomGenerator random(2);
    for (int daysAgo = pastDays; daysAgo > 0; --daysAgo) {
        const qint64 evening = eveningOf(daysAgo);
        if (daysAgo != dayOff) {
            playDay(world, room, random, daysAgo, evening, evening + sittingMs);
            continue;
        }
        // player7 takes part in the older days, and `playDay` leaves the account out from here on.
        Account &away = *world.find("player7");
        away.stopped = true;
        away.changes.append({evening, Property::Status, 0, 1});
    }
    // Early in the day the sitting is cut to start at midnight: at 00:30 its rounds lie 2.5
    // minutes apart.
    playDay(world, room, random, 0, std::max(today.start(), now - sittingMs), now);
    playLatestRound(world, room, now);

    // Tests play as the first member, and want a round figure to count from.
    Account &first = *world.find("player1");
    // Has to follow the last settlement. A score of 320.50 is given 179.50, and one of 620 loses
    // 120.
    world.transfer(first, firstMembersScore - first.score, now);
    return room;
}

} // namespace standin
