/*
 * A request code is looked up in four route tables, the caller is checked against the route's
 * access level, and only then does the handler run. A failure on the way gives a reply that holds
 * nothing but its code in `f`.
 */
#include "standin/Routes.h"

#include "standin/Codes.h"
#include "standin/Wire.h"

#include <algorithm>

namespace standin {
namespace {

const Route *routeOf(int code)
{
    for (const auto routes : {commonRoutes(), memberRoutes(), gameRoutes(), financeRoutes()}) {
        if (const auto found = std::ranges::find(routes, code, &Route::code); found != routes.end())
            return &*found;
    }
    return nullptr;
}

int check(Access access, const Call &call)
{
    if (access == Access::Anyone)
        return failure::None;

    // Not 6, which logs the client out: after a reconnect its queued requests arrive ahead of its new login.
    const Account *caller = call.world.find(call.session.accountId);
    if (!caller)
        return failure::NotLoggedIn;
    if (access != Access::LoggedIn && !caller->isBanker())
        return failure::NoPermission;
    // The caller was found above, so `room()` has an account to work from. An unknown or deleted
    // `id` makes `find` return null, which the member list never contains.
    if (access == Access::OwnMember && !call.world.members(call.room()).contains(call.world.find(call.integer("id"))))
        return failure::NoSuchPlayer;
    return failure::None;
}

} // namespace

QJsonArray Call::page(const QJsonArray &rows) const
{
    // Pages count from 0: `p` 2 with `s` 10 picks rows 20 to 29. A page past the end, or a missing
    // `s`, gives an empty array.
    const qsizetype size = std::max(integer("s"), 0);
    const qsizetype first = std::max(integer("p"), 0) * size;
    QJsonArray picked;
    for (qsizetype i = first; i < std::min(first + size, rows.size()); ++i)
        picked.append(rows[i]);
    return picked;
}

QJsonObject refusal(int f)
{
    return {{"f", f}};
}

QJsonObject dispatch(int code, const Call &call)
{
    const Route *route = routeOf(code);
    if (!route)
        return refusal(failure::InvalidParameter);
    if (const int f = check(route->access, call); f != failure::None)
        return refusal(f);
    // A handler's own `f` replaces this 0.
    return wire::merged({{"f", 0}}, route->handler(call));
}

} // namespace standin
