// Module 1: login, registration, password recovery and the notice.

#include "standin/Codes.h"
#include "standin/Croupier.h"
#include "standin/Routes.h"
#include "standin/Wire.h"

namespace standin {
namespace {

QJsonObject acknowledge(const Call &)
{
    return {};
}

// The session is wiped before anything is checked, so a failed login also logs out whoever was on
// this connection and forgets an answered security question.
QJsonObject logIn(const Call &call)
{
    call.session = {};
    Account *account = call.world.find(call.text("un"));
    if (!account)
        return refusal(failure::UnknownAccount);
    if (account->password != call.text("ps"))
        return refusal(failure::WrongPassword);

    call.session.accountId = account->id;
    account->lastLogin = call.now;
    return {{"p", wire::account(call.world, *account, call.now)}};
}

// The new banker is not logged in by this; the session stays as it was. A name held by any
// account, banker or member, is refused.
QJsonObject registerBanker(const Call &call)
{
    if (call.world.find(call.text("un")))
        return refusal(failure::AccountExists);

    Account &banker = call.world.addBanker(call.text("un"), call.text("ps"));
    banker.question = call.text("q");
    banker.answer = call.text("a");
    return wire::account(call.world, banker, call.now);
}

QJsonObject question(const Call &call)
{
    const Account *account = call.world.find(call.text("un"));
    if (!account)
        return refusal(failure::UnknownAccount);
    if (!account->isBanker())
        return refusal(failure::NotABanker);
    if (account->question.isEmpty())
        return refusal(failure::NoQuestion);
    return {{"q", account->question}};
}

// One failure covers an unknown name, an account without a question and a wrong answer. Success is
// noted in the session, so the new password has to come over the same connection.
QJsonObject checkAnswer(const Call &call)
{
    const Account *account = call.world.find(call.text("un"));
    if (!account || account->question.isEmpty() || account->answer != call.text("a"))
        return refusal(failure::WrongAnswer);

    call.session.recoveringId = account->id;
    return {};
}

QJsonObject recoverPassword(const Call &call)
{
    Account *account = call.world.find(call.text("un"));
    // An id of 0 in the session matches no account, so without a right answer first this is
    // refused.
    if (!account || account->id != call.session.recoveringId)
        return refusal(failure::NotAnswered);

    // One answer is good for one change of password.
    call.session.recoveringId = 0;
    account->password = call.text("ps");
    return {};
}

QJsonObject setNotice(const Call &call)
{
    call.room().notice = call.text("ct");
    // The push carries no text, so a client has to request the notice to see the new one.
    call.croupier.announce(call.room(), code::NoticeChanged, {{"wt", 0}});
    return {};
}

QJsonObject notice(const Call &call)
{
    return {{"ct", call.room().notice}};
}

// The handlers that call `call.room()` ask for a login or a banker, since a room is found through
// the account.
constexpr Route routes[] = {
    {code::Heartbeat, Access::Anyone, acknowledge},   {code::Login, Access::Anyone, logIn},
    {code::Register, Access::Anyone, registerBanker}, {code::Question, Access::Anyone, question},
    {code::Answer, Access::Anyone, checkAnswer},      {code::RecoverPassword, Access::Anyone, recoverPassword},
    {code::Feedback, Access::LoggedIn, acknowledge},  {code::SetNotice, Access::Banker, setNotice},
    {code::Notice, Access::LoggedIn, notice},
};

} // namespace

std::span<const Route> commonRoutes()
{
    // The table has static storage, so the span stays valid after the return.
    return routes;
}

} // namespace standin
