// Module 4: the records. Days run oldest first, everything else newest first.

#include "standin/Codes.h"
#include "standin/Routes.h"
#include "standin/Wire.h"

#include <QJsonDocument>

#include <set>

namespace standin {
namespace {

/// Whose records a request is about: `&Call::me` or `&Call::member`.
using Subject = Account &(Call::*)() const;

/// The period in `t`, up to today. Weeks begin on Sunday.
Period askedPeriod(const Call &call)
{
    enum { ThisWeek = 1, LastWeek, ThisMonth };
    const QDate today = Period::dayOf(call.now).first();
    // dayOfWeek() is 7 for Sunday and 7 % 7 is 0, so a Sunday begins its own week. On a Wednesday
    // the remainder is 3, which goes back three days.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    switch (call.integer("t")) {
    case LastWeek:
        return {sunday.addDays(-7), sunday.addDays(-1)};
    case ThisMonth:
        return {today.addDays(1 - today.day()), today};
    // ThisWeek has no case of its own: it lands here together with any number that is not listed,
    // so an odd `t` gives the current week and not an error.
    default:
        return {sunday, today};
    }
}

/// The day in `d`; today for a client that does not know yet which day that is and sends null.
Period askedDay(const Call &call)
{
    // toInteger() falls back to its argument when the value is not an integer, so null and a
    // missing key both become the present moment, and dayOf() then widens that to the day around
    // it.
    return Period::dayOf(call.body["d"].toInteger(call.now));
}

// The zones become keys of an object that is sent as text within a string, not as nested JSON: a
// stake of 5 on zone 12 reads {"12":5}.
QString stakesText(const ZoneAmounts &stakes)
{
    QJsonObject byZone;
    for (const auto [zone, stake] : stakes.asKeyValueRange())
        byZone[QString::number(zone)] = stake;
    return QString::fromUtf8(QJsonDocument(byZone).toJson(QJsonDocument::Compact));
}

// Gives one row per date in the period, even for a date without any rounds, so last week has seven
// rows. Each row needs its own tally over a period of a single day.
template <Subject subject>
QJsonObject days(const Call &call)
{
    const Period period = askedPeriod(call);
    QJsonArray rows;
    for (QDate date = period.first(); date <= period.last(); date = date.addDays(1)) {
        const Period day(date, date);
        const Tally tally = call.world.tally((call.*subject)(), day);
        rows.append(QJsonObject{{"ct", day.start()}, {"n", tally.rounds}, {"g", tally.staked}, {"rt", tally.result}});
    }
    return {{"l", rows}};
}

// Walks the room's history from the front and prepends, which puts the round stored last at the
// top. Rounds without a stake of the subject are dropped before page() cuts the list, so they take
// up no room on a page.
template <Subject subject>
QJsonObject draws(const Call &call)
{
    const Period day = askedDay(call);
    QJsonArray rows;
    for (const Round &round : std::as_const(call.room().history)) {
        if (!day.contains(round.time))
            continue;
        const Wager wager = round.wagerOf((call.*subject)());
        if (wager.stakes.isEmpty())
            continue;
        rows.prepend(QJsonObject{
            {"ct", round.time},
            {"n", round.number},
            {"rs", wire::numbers(round.dice)},
            {"g", total(wager.stakes)},
            {"rt", total(wager.results)},
            {"ctt", stakesText(wager.stakes)},
        });
    }
    return {{"l", call.page(rows)}};
}

// The transfers are kept per room, so the member's own are picked out by id. `lg` is the score
// stored with the transfer, not today's.
template <Subject subject>
QJsonObject transfers(const Call &call)
{
    const Period period = askedPeriod(call);
    QJsonArray rows;
    for (const Transfer &transfer : std::as_const(call.room().transfers)) {
        if (transfer.memberId == (call.*subject)().id && period.contains(transfer.time))
            rows.prepend(QJsonObject{{"ct", transfer.time}, {"g", transfer.amount}, {"lg", transfer.scoreAfter}});
    }
    return {{"l", call.page(rows)}};
}

// Covers the transfers of all the room's members, hence the nickname in each row. It is read from
// the account now, so after a renaming old rows show the new nickname.
QJsonObject handovers(const Call &call)
{
    const Period period = askedPeriod(call);
    QJsonArray rows;
    for (const Transfer &transfer : std::as_const(call.room().transfers)) {
        const QString &nickname = call.world.account(transfer.memberId).nickname;
        if (period.contains(transfer.time))
            rows.prepend(QJsonObject{{"ct", transfer.time}, {"nn", nickname}, {"g", transfer.amount}});
    }
    return {{"l", call.page(rows)}};
}

QJsonObject bettors(const Call &call)
{
    // Taken from the rounds, not the member list, so that the day still adds up after a member is deleted.
    const Period day = askedDay(call);
    // A set, because the same member may have bet in many of the day's rounds but gets one row. It
    // also orders the rows by ascending id.
    std::set<int> ids;
    for (const Round &round : std::as_const(call.room().history)) {
        if (day.contains(round.time))
            ids.insert(round.wagers.keyBegin(), round.wagers.keyEnd());
    }

    QJsonArray rows;
    for (const int id : ids) {
        const Account &member = call.world.account(id);
        const Tally tally = call.world.tally(member, day);
        rows.append(QJsonObject{
            {"id", id},
            {"un", member.name},
            {"nn", member.nickname},
            {"c", tally.rounds},
            {"sg", tally.staked},
            {"lg", tally.result},
        });
    }
    return {{"l", rows}};
}

// The same handlers serve a player's own records and a banker's view of a member. Those
// instantiated with `&Call::member` all need Access::OwnMember, since the handlers themselves do
// not check whose member it is.
constexpr Route routes[] = {
    {code::Days, Access::LoggedIn, days<&Call::me>},
    {code::Draws, Access::LoggedIn, draws<&Call::me>},
    {code::Transfers, Access::LoggedIn, transfers<&Call::me>},
    {code::Bettors, Access::Banker, bettors},
    {code::MemberBets, Access::OwnMember, draws<&Call::member>},
    {code::Handovers, Access::Banker, handovers},
    {code::MemberDays, Access::OwnMember, days<&Call::member>},
    {code::MemberDraws, Access::OwnMember, draws<&Call::member>},
    {code::MemberTransfers, Access::OwnMember, transfers<&Call::member>},
};

} // namespace

std::span<const Route> financeRoutes()
{
    return routes;
}

} // namespace standin
