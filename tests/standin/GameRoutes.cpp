// Module 3: the room, its settings and the live round.

#include "standin/Audience.h"
#include "standin/Codes.h"
#include "standin/Croupier.h"
#include "standin/Routes.h"
#include "standin/Wire.h"

namespace standin {
namespace {

// The upper bound for `bt` in setBetSettings().
constexpr int longestBettingSeconds = 3600;

// Shared by join() and roundState(), so both replies describe the round with the same keys. The
// outcome is added in the Result phase only; before that the reply has nothing of it.
QJsonObject gameInfo(const Call &call)
{
    const Room &room = call.room();
    const QJsonObject state{
        {"s", static_cast<int>(room.phase)},
        {"bs", int{room.isOpen()}},
        {"nt", room.timeLeft(call.now)},
        {"st", room.round.time},
        {"n", room.round.number},
    };
    const QJsonObject info = wire::merged(state, wire::betSettings(room.settings));
    return room.phase == Phase::Result ? wire::merged(info, wire::outcome(call.world, room, call.me())) : info;
}

// Extras count as present without ever having joined, until they are stopped. Everyone else must
// have joined according to the audience.
bool isInRoom(const Call &call, const Account &member)
{
    return call.audience.hasJoined(member.id) || (member.extra && !member.stopped);
}

// Sets the session flag that bet() and cancelBet() insist on; being logged in is not enough for
// them.
QJsonObject join(const Call &call)
{
    call.session.joined = true;
    const QJsonObject reply{
        {"me", wire::account(call.world, call.me(), call.now)},
        {"bk", wire::account(call.world, call.world.account(call.me().bankerId), call.now)},
        {"gi", gameInfo(call)},
    };
    return wire::merged(reply, wire::bestAndWorst(call.world, call.room()));
}

// Touches nothing but the session and never asks for the caller's account, which is why its route
// can be open to anyone.
QJsonObject leave(const Call &call)
{
    call.session.joined = false;
    return {};
}

QJsonObject roundState(const Call &call)
{
    // No reply carries the stakes, so whoever enters in mid-round learns them from a push.
    if (!call.room().round.wagerOf(call.me()).stakes.isEmpty())
        call.audience.tellInRoom(call.me().id, code::Pool, wire::pool(call.room(), call.me()));
    return gameInfo(call);
}

// Uses the keys that setPlan() reads, plus `bs`, which reports whether the room is open and cannot
// be set through the plan.
QJsonObject plan(const Call &call)
{
    const Plan &current = call.room().plan;
    QJsonArray weekDays;
    for (const int day : current.weekDays)
        weekDays.append(day);
    return {
        {"st", current.opensAt}, {"et", current.closesAt}, {"lw", weekDays},
        {"mw", current.maxWin},  {"ml", current.maxLoss},  {"bs", int{call.room().isOpen()}},
    };
}

// Replaces the plan as a whole, so a client has to send every value and not just the changed one.
// If `lw` is missing or not an array, the plan ends up with no week days.
QJsonObject setPlan(const Call &call)
{
    QList<int> weekDays;
    const QJsonArray given = call.body["lw"].toArray();
    for (const QJsonValue day : given)
        weekDays.append(day.toInt());
    call.room().plan = {call.integer("st"), call.integer("et"), weekDays, call.number("mw"), call.number("ml")};
    return {};
}

QJsonObject betSettings(const Call &call)
{
    return wire::betSettings(call.room().settings);
}

// The seconds are checked before anything is stored: 0 and 3601 are refused and leave the old
// settings in place, 3600 is accepted. The announcement has to follow the assignment, because
// betSettings() reads the room again.
QJsonObject setBetSettings(const Call &call)
{
    const int seconds = call.integer("bt");
    if (seconds <= 0 || seconds > longestBettingSeconds)
        return refusal(failure::InvalidParameter);

    const Bases bases{call.number("sp"), call.number("mp"), call.number("bp")};
    call.room().settings = {seconds, call.number("mpg"), call.number("mb"), bases};
    call.croupier.announce(call.room(), code::BetSettingsChanged, betSettings(call));
    return {};
}

// A second opening is refused here, since Croupier::open() starts a round at once.
QJsonObject openRoom(const Call &call)
{
    if (call.room().isOpen())
        return refusal(failure::AlreadyOpen);
    call.croupier.open(call.room(), call.now);
    return {};
}

QJsonObject stopRoom(const Call &call)
{
    call.croupier.stop(call.room(), call.now);
    return {};
}

// Goes through the history backwards, so the latest round is on the first page.
QJsonObject pastRounds(const Call &call)
{
    const auto &history = call.room().history;
    QJsonArray rows;
    for (auto round = history.crbegin(); round != history.crend(); ++round)
        rows.append(QJsonObject{{"n", round->number}, {"rs", wire::numbers(round->dice)}});
    return {{"l", call.page(rows)}};
}

QJsonObject bet(const Call &call)
{
    if (!call.session.joined)
        return refusal(failure::NotJoined);
    const int zone = call.integer("a");
    // Rounded before the bet is placed, so that the stake and the reply agree: 2.504 is bet and
    // reported as 2.5.
    const double amount = toCents(call.number("g"));
    if (const int f = call.croupier.bet(call.me(), zone, amount); f != failure::None)
        return refusal(f);

    // Read after the bet has gone through. `g` is the amount of this request, `sg` all that the
    // caller now has on the zone, and `tg` the sum over all the caller's zones.
    const ZoneAmounts stakes = call.room().round.wagerOf(call.me()).stakes;
    return {{"g", amount}, {"a", zone}, {"sg", stakes[zone]}, {"tg", total(stakes)}};
}

QJsonObject cancelBet(const Call &call)
{
    if (!call.session.joined)
        return refusal(failure::NotJoined);
    const int zone = call.integer("a");
    if (const int f = call.croupier.cancel(call.me(), zone); f != failure::None)
        return refusal(f);
    return {{"a", zone}};
}

QJsonObject playersInRoom(const Call &call)
{
    auto present = call.world.members(call.room());
    // `present` is a copy of the list, so removing from it leaves the room's membership alone.
    present.removeIf([&call](const Account *member) { return !isInRoom(call, *member); });
    return {{"pl", wire::accounts(call.world, present, call.now)}};
}

/// The winners (`sign` 1) or losers (-1) of the latest settled round.
template <int sign>
QJsonObject roundRanking(const Call &call)
{
    const auto &history = call.room().history;
    // With an empty history the index is -1, for which value() returns a default Round. That has
    // no wagers, and the reply is an empty list.
    const Round latest = history.value(history.size() - 1);
    QJsonArray rows;
    for (const auto [id, wager] : latest.wagers.asKeyValueRange()) {
        const Account &member = call.world.account(id);
        const double result = total(wager.results);
        // With `sign` -1 a result of -30 becomes 30 and passes. A result of 0 passes for neither
        // sign, so whoever broke even is in neither list. `bg` keeps the real sign.
        if (sign * result > 0) {
            rows.append(wire::merged(wire::account(call.world, member, call.now),
                                     {{"bg", result}, {"on", int{isInRoom(call, member)}}}));
        }
    }
    return {{"pl", rows}};
}

// bet() and cancelBet() check for themselves that the caller has joined, as the access level
// covers only the login.
constexpr Route routes[] = {
    {code::Join, Access::LoggedIn, join},
    {code::RoundState, Access::LoggedIn, roundState},
    {code::SetPlan, Access::Banker, setPlan},
    {code::OpenRoom, Access::Banker, openRoom},
    {code::StopRoom, Access::Banker, stopRoom},
    {code::SetBetSettings, Access::Banker, setBetSettings},
    {code::PastRounds, Access::LoggedIn, pastRounds},
    {code::Bet, Access::LoggedIn, bet},
    {code::PlayersInRoom, Access::LoggedIn, playersInRoom},
    {code::Leave, Access::Anyone, leave},
    {code::Plan, Access::Banker, plan},
    {code::BetSettings, Access::Banker, betSettings},
    {code::RoundWinners, Access::Banker, roundRanking<1>},
    {code::RoundLosers, Access::Banker, roundRanking<-1>},
    {code::CancelBet, Access::LoggedIn, cancelBet},
};

} // namespace

std::span<const Route> gameRoutes()
{
    return routes;
}

} // namespace standin
