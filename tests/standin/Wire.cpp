/*
 * Turns the current state of the books into JSON at each call and keeps nothing between calls.
 * What a viewer sees comes from `wagerOf`, so the same code serves a member and the banker, whose
 * results are those of the bank. Larger records are put together from smaller ones with `merged`.
 */
#include "standin/Wire.h"

namespace standin::wire {

QJsonObject account(World &world, const Account &account, qint64 now)
{
    // `tr` covers the calendar day of `now` and settled rounds only. `tally` walks the room's
    // history for it, once for every row of a list. `ss` is turned into 0 or 1 because a bool
    // would be written as true or false.
    const QJsonObject common{
        {"id", account.id},
        {"un", account.name},
        {"nn", account.nickname},
        {"g", account.score},
        {"tr", world.tally(account, Period::dayOf(now)).result},
        {"llt", account.lastLogin},
        {"ss", int{account.stopped}},
        {"sp", account.singleBase},
        {"mp", account.pairBase},
        {"bp", account.blastBase},
    };
    // `gg` differs by kind of account: for a banker it is the sum of the members' credit, for a
    // member the account's own.
    if (account.isBanker()) {
        const Room &room = world.roomOf(account);
        return merged(common, {{"pun", ""}, {"gg", world.creditHandedOut(room)}, {"mgg", room.creditPool}});
    }
    const QJsonObject membership{
        {"pun", world.account(account.bankerId).name},
        {"gg", account.credit},
        {"ug", account.usableScore()},
        {"sbs", account.singleMin},
        {"sbb", account.singleMax},
        {"mbs", account.pairMin},
        {"mbb", account.pairMax},
        {"rm", account.remark},
    };
    return merged(common, membership);
}

QJsonArray accounts(World &world, const QList<Account *> &accounts, qint64 now)
{
    QJsonArray rows;
    for (const Account *each : accounts)
        rows.append(account(world, *each, now));
    return rows;
}

QJsonObject betSettings(const BetSettings &settings)
{
    return {
        {"bt", settings.seconds},      {"mpg", settings.maxRoundLoss}, {"mb", settings.maxZoneTotal},
        {"sp", settings.bases.single}, {"mp", settings.bases.pair},    {"bp", settings.bases.blast},
    };
}

QJsonArray numbers(const std::array<int, 3> &values)
{
    return {values[0], values[1], values[2]};
}

QJsonArray zoneRows(const ZoneAmounts &amounts, const QString &key)
{
    QJsonArray rows;
    // The map is sorted, so rows come by ascending zone: 50 on 5 and 100 on 13 under `sg` give {a:
    // 5, sg: 50}, then {a: 13, sg: 100}.
    for (const auto [zone, amount] : amounts.asKeyValueRange())
        rows.append(QJsonObject{{"a", zone}, {key, amount}});
    return rows;
}

QJsonObject pool(const Room &room, const Account &viewer)
{
    return {{"pl", zoneRows(room.round.wagerOf(viewer).stakes, "sg")}};
}

QJsonObject bestAndWorst(World &world, const Room &room)
{
    QJsonObject found;
    if (room.history.isEmpty())
        return found;

    // Starting from 0 means that a round without a winner has no `mwp`, and a result of exactly 0
    // counts for neither. On a tie the member met first stays: of 150, -20 and 150, the first 150
    // is the best.
    double best = 0;
    double worst = 0;
    for (const auto [id, wager] : room.history.last().wagers.asKeyValueRange()) {
        const Account &member = world.account(id);
        const QJsonObject names{{"un", member.name}, {"nn", member.nickname}};
        const double result = total(wager.results);
        if (result > best) {
            best = result;
            found["mwp"] = names;
        } else if (result < worst) {
            worst = result;
            found["mlp"] = names;
        }
    }
    return found;
}

QJsonObject outcome(World &world, const Room &room, const Account &viewer)
{
    // Call this after `settle`, which fills in the results and appends the round to the history.
    // Before that `lr` is empty and `bestAndWorst` still describes the round before.
    const QJsonObject dice{
        {"rs", numbers(room.round.dice)},
        {"rn", numbers(room.round.rolls)},
        {"lr", zoneRows(room.round.wagerOf(viewer).results, "rt")},
    };
    return merged(dice, bestAndWorst(world, room));
}

QJsonObject merged(QJsonObject first, const QJsonObject &second)
{
    // On equal keys the second object wins. `first` is a copy, so the caller's object stays as it
    // was.
    for (auto entry = second.begin(); entry != second.end(); ++entry)
        first.insert(entry.key(), entry.value());
    return first;
}

} // namespace standin::wire
