#pragma once

#include "standin/Connection.h"
#include "standin/World.h"

#include <QJsonArray>
#include <QJsonObject>

#include <span>

namespace standin {

class Audience;
class Croupier;

/// One request, and all that its handler may touch.
struct Call
{
    World &world;
    Croupier &croupier;
    Audience &audience;
    Session &session;
    QJsonObject body;
    qint64 now;

    QString text(const char *key) const { return body[QLatin1StringView(key)].toString(); }
    double number(const char *key) const { return body[QLatin1StringView(key)].toDouble(); }
    int integer(const char *key) const { return body[QLatin1StringView(key)].toInt(); }

    /// The route's `Access` is what makes these three safe.
    Account &me() const { return world.account(session.accountId); }
    Room &room() const { return world.roomOf(me()); }
    Account &member() const { return world.account(integer("id")); }

    /// The rows that the request's `p` and `s` ask for.
    QJsonArray page(const QJsonArray &rows) const;
};

enum class Access {
    Anyone,
    LoggedIn,
    Banker,
    OwnMember, ///< A banker, with one of the room's members in `id`.
};

struct Route
{
    int code;
    Access access;
    /// Returns the reply. One without `f` is a success.
    QJsonObject (*handler)(const Call &);
};

std::span<const Route> commonRoutes();
std::span<const Route> memberRoutes();
std::span<const Route> gameRoutes();
std::span<const Route> financeRoutes();

QJsonObject refusal(int f);

/// Carries out the request and returns its reply.
QJsonObject dispatch(int code, const Call &call);

} // namespace standin
