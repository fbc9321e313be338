/*
 * Runs a room's rounds: Ready, Betting, BettingOver, Result and back to Ready, until the room is
 * stopped. The caller supplies the time and decides when `nextPhase` is due; nothing here waits or
 * checks a clock. Bets and cancels change the world only while betting is open, and the result is
 * settled before anyone is told. News goes through the audience, which holds it until it is
 * delivered.
 */
#include "standin/Croupier.h"

#include "standin/Audience.h"
#include "standin/Chance.h"
#include "standin/Codes.h"
#include "standin/Wire.h"

#include <utility>

namespace standin {
namespace {

// With 30 s of betting, a whole round takes 3 + 30 + 2 + 14 = 49 s.
constexpr int readyMs = 3'000;
constexpr int bettingOverMs = 2'000;
constexpr int resultMs = 14'000; // the client's show of a result takes 13 s
constexpr int rollVariants = 5;
constexpr int openedByBanker = 1;
constexpr int stoppedByBanker = 11;

void enter(Room &room, Phase phase, int duration, qint64 now)
{
    room.phase = phase;
    room.phaseStart = now;
    room.phaseDuration = duration;
}

} // namespace

Croupier::Croupier(World &world, Audience &audience)
    : m_world(world)
    , m_audience(audience)
{}

void Croupier::open(Room &room, qint64 now)
{
    // Goes before the Ready push of `startRound`, so clients learn that the room is open before a
    // round begins.
    announce(room, code::RoomSwitched, {{"bs", 1}, {"id", openedByBanker}});
    startRound(room, now);
}

// Gives back the stakes of the running round. The balance is told wherever the member is logged
// in, the switch only inside the room.
void Croupier::stop(Room &room, qint64 now)
{
    for (Account *member : m_world.members(room)) {
        if (!room.hasUnsettledBets(member->id))
            continue;
        member->score = toCents(member->score + total(room.round.wagerOf(*member).stakes));
        m_audience.tell(member->id, code::BalanceChanged, {{"g", member->score}});
    }
    // Cleared after the refunds, which are worked out from these wagers; left in place, they could
    // be refunded again.
    room.round.wagers.clear();
    enter(room, Phase::Stopped, 0, now);
    announce(room, code::RoomSwitched, {{"bs", 0}, {"id", stoppedByBanker}});
}

void Croupier::nextPhase(Room &room, qint64 now)
{
    switch (room.phase) {
    case Phase::Stopped:
        break;
    case Phase::Ready:
        // The setting is read as betting opens, so a later change of it leaves the running phase
        // alone. 30 s become an `nt` of 30,000.
        enter(room, Phase::Betting, room.settings.seconds * 1000, now);
        announce(room, code::Betting, {{"nt", room.phaseDuration}});
        break;
    case Phase::Betting:
        enter(room, Phase::BettingOver, bettingOverMs, now);
        announce(room, code::BettingOver, {{"nt", room.phaseDuration}});
        break;
    case Phase::BettingOver:
        drawAndSettle(room, now);
        break;
    case Phase::Result:
        startRound(room, now);
        break;
    }
}

int Croupier::bet(Account &member, int zone, double amount)
{
    const int refusal = refusalOf(member, zone, amount);
    if (refusal == failure::None) {
        m_world.stake(member, zone, amount);
        showPoolToBanker(m_world.roomOf(member));
    }
    return refusal;
}

int Croupier::cancel(Account &member, int zone)
{
    const Room &room = m_world.roomOf(member);
    if (member.isBanker())
        return failure::BankerCannotBet;
    if (room.phase != Phase::Betting)
        return failure::NotBetting;

    // Staking the negative of the whole amount brings the zone to 0. A zone without a stake
    // changes by nothing and still counts as a success.
    m_world.stake(member, zone, -room.round.wagerOf(member).stakes.value(zone));
    showPoolToBanker(room);
    return failure::None;
}

void Croupier::betAtRandom(const Room &room)
{
    // Whoever has logged in as an extra places their own bets.
    auto extras = m_world.members(room);
    extras.removeIf([this](const Account *member) { return !member->extra || m_audience.hasJoined(member->id); });
    if (extras.isEmpty())
        return;

    Account *member = chance::oneOf(m_random, extras);
    // Drawn in a statement of its own: as arguments of one call, zone and stake could be drawn in
    // either order, and the same random state could give different bets.
    const int zone = chance::zone(m_random);
    // A refusal is ignored, so a draw beyond a limit or outside betting simply places nothing.
    bet(*member, zone, chance::stake(m_random));
}

void Croupier::announce(const Room &room, int code, const QJsonObject &body)
{
    for (const Account *account : everyoneOf(room))
        m_audience.tellInRoom(account->id, code, body);
}

int Croupier::refusalOf(const Account &member, int zone, double amount)
{
    const Room &room = m_world.roomOf(member);
    if (!isZone(zone) || amount <= 0)
        return failure::InvalidParameter;
    if (member.isBanker())
        return failure::BankerCannotBet;
    if (member.stopped)
        return failure::AccountIsStopped;
    if (room.phase != Phase::Betting)
        return failure::NotBetting;

    // Limits apply to what the zone would hold afterwards, not to the new coin alone: with 450
    // staked and a maximum of 500, another 100 is refused.
    const auto stakeAfter = [&](const Account &of) { return room.round.wagerOf(of).stakes.value(zone) + amount; };
    const double own = stakeAfter(member);
    if (isPairZone(zone) && (own < member.pairMin || own > member.pairMax))
        return failure::OverPairLimit;
    if (!isPairZone(zone) && (own < member.singleMin || own > member.singleMax))
        return failure::OverSingleLimit;
    if (amount > member.usableScore())
        return failure::OverUsableScore;
    // The banker's wager stands for the stakes of the whole room, so this caps the zone's total
    // over all members. Reaching the limit exactly is allowed.
    if (stakeAfter(m_world.account(room.bankerId)) > room.settings.maxZoneTotal)
        return failure::OverZoneLimit;
    return failure::None;
}

void Croupier::startRound(Room &room, qint64 now)
{
    room.round = {};
    // Ten rounds in the history make this round 11.
    room.round.number = static_cast<int>(room.history.size()) + 1;
    room.round.time = now;
    enter(room, Phase::Ready, readyMs, now);
    announce(room, code::Ready, {{"nt", room.phaseDuration}, {"n", room.round.number}, {"st", now}});
}

void Croupier::drawAndSettle(Room &room, qint64 now)
{
    // Dice set in advance serve for one round only. The random ones are drawn in either case, as
    // an argument is always evaluated, so setting dice doesn't shift the later draws.
    room.round.dice = std::exchange(m_nextDice, std::nullopt).value_or(chance::dice(m_random));
    for (int &roll : room.round.rolls)
        roll = m_random.bounded(rollVariants);
    // Has to precede the account bodies below, which would otherwise show the scores from before
    // the result.
    m_world.settle(room);
    enter(room, Phase::Result, resultMs, now);

    const QJsonObject banker = wire::account(m_world, m_world.account(room.bankerId), now);
    // Each recipient gets an outcome and an account of their own; the banker's part is the same
    // for all.
    for (const Account *account : everyoneOf(room)) {
        const QJsonObject rest{{"nt", resultMs}, {"me", wire::account(m_world, *account, now)}, {"bk", banker}};
        m_audience.tellInRoom(account->id, code::Result, wire::merged(wire::outcome(m_world, room, *account), rest));
    }
}

void Croupier::showPoolToBanker(const Room &room)
{
    m_audience.tellInRoom(room.bankerId, code::Pool, wire::pool(room, m_world.account(room.bankerId)));
}

QList<Account *> Croupier::everyoneOf(const Room &room)
{
    return m_world.members(room) << &m_world.account(room.bankerId);
}

} // namespace standin
