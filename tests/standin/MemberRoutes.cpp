// Module 2: a banker's members, and anyone's own password.

#include "standin/Audience.h"
#include "standin/Codes.h"
#include "standin/Routes.h"
#include "standin/Seed.h"
#include "standin/Wire.h"

#include <algorithm>

namespace standin {
namespace {

// The credit that grant() gives each new member; it counts against what the room has left.
constexpr double grantedCredit = 1000;

/// A property that a banker sets directly: its key on the wire, its number in the change log, and where it is kept.
template <typename T>
struct Field
{
    const char *key;
    Property property;
    T Account::*value;
};

// An entry in this table or the next is all that a plain property needs: addMember() and
// updateMember() both go through them.
constexpr Field<QString> textFields[] = {
    {"nn", Property::Nickname, &Account::nickname},
    {"rm", Property::Remark, &Account::remark},
};

constexpr Field<double> numberFields[] = {
    {"gg", Property::Credit, &Account::credit},        {"sbs", Property::SingleMin, &Account::singleMin},
    {"sbb", Property::SingleMax, &Account::singleMax}, {"mbs", Property::PairMin, &Account::pairMin},
    {"mbb", Property::PairMax, &Account::pairMax},     {"sp", Property::SingleBase, &Account::singleBase},
    {"mp", Property::PairBase, &Account::pairBase},    {"bp", Property::BlastBase, &Account::blastBase},
};

// Leaves the member alone when the key is missing, the JSON type is wrong or the value is the
// same. A request may therefore carry only some of the fields, and the log gets real changes only.
template <typename T>
void apply(const Call &call, const Field<T> &field, Account &member)
{
    const QJsonValue given = call.body[QLatin1StringView(field.key)];
    T &value = member.*field.value;
    if (given.type() != QJsonValue(value).type() || given == value)
        return;
    // Must come before the assignment: `value` refers to the member's own field, and the old value
    // is gone once that is overwritten.
    member.changes.append({call.now, field.property, value, given});
    value = given.toVariant().value<T>();
}

void applyFields(const Call &call, Account &member)
{
    for (const auto &field : textFields)
        apply(call, field, member);
    for (const auto &field : numberFields)
        apply(call, field, member);
}

// The reply to requests that add or delete a member: it describes the banker who asked, not the
// member.
QJsonObject callersRecord(const Call &call)
{
    return wire::account(call.world, call.me(), call.now);
}

// The member's account together with the change log, newest first.
QJsonObject memberRecord(const Call &call)
{
    QJsonArray changes;
    for (const Change &change : std::as_const(call.member().changes)) {
        changes.prepend(QJsonObject{{"ct", change.time},
                                    {"up", static_cast<int>(change.property)},
                                    {"pv", change.before},
                                    {"av", change.after}});
    }
    return wire::merged(wire::account(call.world, call.member(), call.now), {{"bu", changes}});
}

// Both refusals come before the account is made, so a refused request leaves nothing behind. The
// name is looked up in the whole world and not just in this room.
QJsonObject addMember(const Call &call)
{
    if (call.world.find(call.text("un")))
        return refusal(failure::MemberExists);
    if (call.number("gg") > call.world.creditLeft(call.room()))
        return refusal(failure::CreditExceeded);

    Account &member = call.world.addMember(call.room(), call.text("un"), call.text("nn"), call.text("ps"));
    applyFields(call, member);
    member.changes.clear(); // first values are not changes
    return callersRecord(call);
}

QJsonObject updateMember(const Call &call)
{
    Account &member = call.member();
    // Only the increase has to be covered. Going from 500 to 800 needs 300 of the room's remaining
    // credit, while a cut gives a negative difference.
    if (call.number("gg") - member.credit > call.world.creditLeft(call.room()))
        return refusal(failure::CreditExceeded);

    applyFields(call, member);
    // Sent after the fields are applied, so that the member is told the new values.
    call.audience.tell(member.id, code::AccountChanged, wire::account(call.world, member, call.now));
    return wire::merged(memberRecord(call), {{"bgg", call.world.creditHandedOut(call.room())}});
}

// Asks for no old password, unlike changePassword(), and is entered in the member's change log,
// which changePassword() does not touch.
QJsonObject resetPassword(const Call &call)
{
    call.member().password = call.text("ps");
    call.member().changes.append({call.now, Property::Password, "", ""});
    return {};
}

// One body for stopping and enabling. The log entry takes the old status, so it has to precede the
// assignment; it is written even if the status stays the same. Only a stopped member is told.
template <bool stopped>
QJsonObject setStopped(const Call &call)
{
    Account &member = call.member();
    member.changes.append({call.now, Property::Status, int{member.stopped}, int{stopped}});
    member.stopped = stopped;
    if (stopped)
        call.audience.tell(member.id, code::AccountStopped);
    return {};
}

QJsonObject deleteMember(const Call &call)
{
    Account &member = call.member();
    // Bets in a round that is still to be settled block the deletion.
    if (call.room().hasUnsettledBets(member.id))
        return refusal(failure::MemberHasBets);

    // The account is only marked, not removed, because past rounds and transfers refer to it by id
    // and the finance records still look up its name.
    member.deleted = true;
    call.audience.tell(member.id, code::AccountDeleted);
    return callersRecord(call);
}

QJsonObject transfer(const Call &call)
{
    Account &member = call.member();
    // A negative amount takes score away. With 100 usable, -100 leaves 0 and is allowed, while
    // -150 would leave -50 and is refused.
    if (member.usableScore() + call.number("g") < 0)
        return refusal(failure::CreditExceeded);

    call.world.transfer(member, call.number("g"), call.now);
    // Carries the score after the transfer, not the amount moved, so it must follow the transfer.
    call.audience.tell(member.id, code::BalanceChanged, {{"g", member.score}});
    return memberRecord(call);
}

QJsonObject changePassword(const Call &call)
{
    if (call.me().password != call.text("ops"))
        return refusal(failure::WrongOldPassword);
    call.me().password = call.text("nps");
    return {};
}

// `tc` counts the whole list and not the page, so a client can tell how many there are in all.
QJsonObject members(const Call &call)
{
    const auto all = call.world.members(call.room());
    return {{"pl", call.page(wire::accounts(call.world, all, call.now))}, {"tc", all.size()}};
}

QJsonObject memberCount(const Call &call)
{
    return {{"c", call.world.members(call.room()).size()}};
}

QJsonObject searchMembers(const Call &call)
{
    auto found = call.world.members(call.room());
    // A match in either the name or the nickname is enough, anywhere in it, and upper and lower
    // case differ.
    found.removeIf([text = call.text("n")](const Account *member) {
        return !member->name.contains(text) && !member->nickname.contains(text);
    });
    return {{"pl", wire::accounts(call.world, found, call.now)}};
}

/// The members in profit (`sign` 1) or in loss (-1), the largest amount first.
QList<Account *> ranked(const Call &call, int sign)
{
    // Turns losses into positive amounts, so that one filter and one order serve both rankings:
    // with `sign` -1 a score of -80 counts as 80. A score of 0 is in neither.
    const auto amount = [sign](const Account *member) { return sign * member->score; };
    auto found = call.world.members(call.room());
    found.removeIf([&](const Account *member) { return amount(member) <= 0; });
    // Stable, so members with equal amounts keep their order from the member list and do not move
    // between pages.
    std::stable_sort(found.begin(), found.end(), [&](auto *a, auto *b) { return amount(a) > amount(b); });
    return found;
}

template <int sign>
QJsonObject rankedMembers(const Call &call)
{
    return {{"pl", call.page(wire::accounts(call.world, ranked(call, sign), call.now))}};
}

// Members with a score of 0 are in `tc` but in neither `wc` nor `lc`, so those two need not add up
// to it.
QJsonObject standing(const Call &call)
{
    // Adds the scores themselves and not the amounts used for ranking, so the losers' sum is
    // negative. Rounding the sum removes the traces of binary fractions.
    const auto sum = [](const QList<Account *> &accounts) {
        double scores = 0;
        for (const Account *account : accounts)
            scores += account->score;
        return toCents(scores);
    };
    const auto winners = ranked(call, 1);
    const auto losers = ranked(call, -1);
    return {
        {"wc", winners.size()},
        {"ws", sum(winners)},
        {"lc", losers.size()},
        {"ls", sum(losers)},
        {"tc", call.world.members(call.room()).size()},
    };
}

// `hl` says whether an account with the sub-player's name exists already, the same test by which
// grant() passes over a name.
QJsonObject subPlayers(const Call &call)
{
    QJsonArray rows;
    for (const auto &[name, nickname] : std::as_const(call.room().subPlayers))
        rows.append(QJsonObject{{"un", name}, {"nn", nickname}, {"hl", call.world.find(name) != nullptr}});
    return {{"pl", call.page(rows)}};
}

/// Makes a member of each named sub-player who is not one yet. A grant is never taken back.
QJsonObject grant(const Call &call)
{
    const QJsonArray names = call.body["pl"].toArray();
    auto newcomers = call.room().subPlayers;
    // Starting from the room's own sub-players means that unknown names in the request are
    // ignored. Those with an account are dropped too, so repeating a request grants nothing twice.
    newcomers.removeIf([&](const SubPlayer &each) { return !names.contains(each.name) || call.world.find(each.name); });
    // All or nothing: three newcomers need 3000, and with 2500 left none of them is added.
    if (static_cast<double>(newcomers.size()) * grantedCredit > call.world.creditLeft(call.room()))
        return refusal(failure::CreditExceeded);

    // The credit is set directly and not through apply(), so the new member's change log has no
    // entry for it.
    for (const auto &[name, nickname] : std::as_const(newcomers))
        call.world.addMember(call.room(), name, nickname, seededPassword).credit = grantedCredit;
    return {{"pl", QJsonArray{}}, {"gg", call.world.creditHandedOut(call.room())}};
}

// Each handler that uses call.member() is listed with Access::OwnMember, and a new one must be
// too, as none of them checks whose member it is.
constexpr Route routes[] = {
    {code::AddMember, Access::Banker, addMember},
    {code::Member, Access::OwnMember, memberRecord},
    {code::UpdateMember, Access::OwnMember, updateMember},
    {code::ResetMemberPassword, Access::OwnMember, resetPassword},
    {code::StopMember, Access::OwnMember, setStopped<true>},
    {code::EnableMember, Access::OwnMember, setStopped<false>},
    {code::DeleteMember, Access::OwnMember, deleteMember},
    {code::Members, Access::Banker, members},
    {code::ChangePassword, Access::LoggedIn, changePassword},
    {code::Standing, Access::Banker, standing},
    {code::MembersInProfit, Access::Banker, rankedMembers<1>},
    {code::MembersInLoss, Access::Banker, rankedMembers<-1>},
    {code::SearchMembers, Access::Banker, searchMembers},
    {code::Transfer, Access::OwnMember, transfer},
    {code::MemberCount, Access::Banker, memberCount},
    {code::SubPlayers, Access::Banker, subPlayers},
    {code::Grant, Access::Banker, grant},
};

} // namespace

std::span<const Route> memberRoutes()
{
    return routes;
}

} // namespace standin
