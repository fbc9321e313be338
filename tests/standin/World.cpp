/*
 * Holds accounts and rooms and moves scores between them. A stake leaves the member's score when
 * it is placed; `settle` gives it back together with the win or loss, books the opposite on the
 * banker and appends the round to the history. `tally` works from that history alone, so a running
 * round does not show in it.
 */
#include "standin/World.h"

#include <algorithm>

namespace standin {
namespace {

Bases basesOf(const Account &member, const Bases &room)
{
    // `roomBase` marks a base that is not set: a member with a single base of 1.05 and the others
    // at `roomBase` gets 1.05 and the room's pair and blast.
    const auto pick = [](double own, double fallback) { return own == roomBase ? fallback : own; };
    return {pick(member.singleBase, room.single), pick(member.pairBase, room.pair), pick(member.blastBase, room.blast)};
}

void add(double &sum, double amount)
{
    sum = toCents(sum + amount);
}

} // namespace

Wager Round::wagerOf(const Account &account) const
{
    // A member who has not bet gets an empty wager.
    if (!account.isBanker())
        return wagers.value(account.id);

    Wager bank;
    // Stakes add up as they are, results with the sign turned: members at +100 and -30 on one zone
    // leave the bank at -70.
    for (const Wager &wager : wagers) {
        for (const auto [zone, stake] : wager.stakes.asKeyValueRange())
            add(bank.stakes[zone], stake);
        for (const auto [zone, result] : wager.results.asKeyValueRange())
            add(bank.results[zone], -result);
    }
    return bank;
}

int Room::timeLeft(qint64 now) const
{
    // With a start of 1,000 and a duration of 500, 300 is left at 1,200 and 0 from 1,500 on. The
    // duration must not be negative, or the clamp has no valid range.
    return static_cast<int>(std::clamp<qint64>(phaseStart + phaseDuration - now, 0, phaseDuration));
}

Period::Period(QDate first, QDate last)
    : m_first(first)
    , m_last(last)
    , m_start(first.startOfDay().toMSecsSinceEpoch())
    , m_end(last.addDays(1).startOfDay().toMSecsSinceEpoch())
{}

Period Period::dayOf(qint64 time)
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(time).date();
    return {day, day};
}

Account &World::addBanker(const QString &name, const QString &password)
{
    // Must equal the id that `addMember` works out below, so no account may be added in between.
    // The room is stored under it, and the banker's `bankerId` becomes its own id.
    const int id = static_cast<int>(m_accounts.size()) + 1;
    Room &room = m_rooms[id];
    room.bankerId = id;
    return addMember(room, name, name, password);
}

Account &World::addMember(const Room &room, const QString &name, const QString &nickname, const QString &password)
{
    // Unique only while entries stay in the map, which is why `deleted` is just a flag: with ids 1
    // to 3, erasing 2 would make the next id 3 again.
    const int id = static_cast<int>(m_accounts.size()) + 1;
    Account &added = m_accounts[id];
    added.id = id;
    added.bankerId = room.bankerId;
    added.name = name;
    added.nickname = nickname;
    added.password = password;
    return added;
}

Account *World::find(int id)
{
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() || found->second.deleted ? nullptr : &found->second;
}

Account *World::find(const QString &name)
{
    for (auto &[id, candidate] : m_accounts) {
        if (candidate.name == name && !candidate.deleted)
            return &candidate;
    }
    return nullptr;
}

QList<Account *> World::members(const Room &room)
{
    QList<Account *> found;
    for (auto &[id, candidate] : m_accounts) {
        if (candidate.bankerId == room.bankerId && !candidate.isBanker() && !candidate.deleted)
            found.append(&candidate);
    }
    return found;
}

double World::creditHandedOut(const Room &room)
{
    double sum = 0;
    for (const Account *member : members(room))
        add(sum, member->credit);
    return sum;
}

Tally World::tally(const Account &account, const Period &period)
{
    Tally sum;
    for (const Round &round : std::as_const(roomOf(account).history)) {
        if (!period.contains(round.time))
            continue;
        const Wager wager = round.wagerOf(account);
        // Rounds without a stake do not count; for a banker these are the ones in which nobody
        // bet.
        if (wager.stakes.isEmpty())
            continue;
        ++sum.rounds;
        add(sum.staked, total(wager.stakes));
        add(sum.result, total(wager.results));
    }
    return sum;
}

void World::stake(Account &member, int zone, double amount)
{
    auto &wagers = roomOf(member).round.wagers;
    ZoneAmounts &stakes = wagers[member.id].stakes;
    add(stakes[zone], amount);
    add(member.score, -amount);

    // A negative amount takes a stake back. Sums are rounded to cents, so 100 and then -100
    // compare equal to 0, and neither an empty zone nor an empty wager stays in the round.
    if (stakes[zone] == 0)
        stakes.remove(zone);
    if (stakes.isEmpty())
        wagers.remove(member.id);
}

void World::transfer(Account &member, double amount, qint64 time)
{
    // Read before the change, as the record needs both scores. The banker's score is not touched.
    const double before = member.score;
    add(member.score, amount);
    member.changes.append({time, Property::Score, before, member.score});
    roomOf(member).transfers.append({time, member.id, toCents(amount), member.score});
}

void World::settle(Room &room)
{
    for (auto [id, wager] : room.round.wagers.asKeyValueRange()) {
        Account &member = account(id);
        wager.results = payouts(wager.stakes, room.round.dice, basesOf(member, room.settings.bases));
        // The stake was taken off when placed. From 1,000, a stake of 100 leaves 900; a win of 100
        // then makes 1,100, and a loss of 100 leaves 900.
        add(member.score, total(wager.stakes) + total(wager.results));
        add(account(room.bankerId).score, -total(wager.results));
    }
    // The history gets a copy and `room.round` keeps its wagers, so settling the same round twice
    // would pay it twice.
    room.history.append(room.round);
}

} // namespace standin
