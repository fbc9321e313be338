#pragma once

#include "standin/World.h"

#include <QJsonArray>
#include <QJsonObject>

/// The records that more than one reply or push carries, under their short keys.
namespace standin::wire {

QJsonObject account(World &world, const Account &account, qint64 now);
QJsonArray accounts(World &world, const QList<Account *> &accounts, qint64 now);
QJsonObject betSettings(const BetSettings &settings);
QJsonArray numbers(const std::array<int, 3> &values);

/// Rows of `a` and the amount under `key`.
QJsonArray zoneRows(const ZoneAmounts &amounts, const QString &key);
/// The stakes of the running round as `viewer` sees them: a member's own, or the whole room's for the banker.
QJsonObject pool(const Room &room, const Account &viewer);
/// `mwp` and `mlp` of the latest settled round, each only if there is such a member.
QJsonObject bestAndWorst(World &world, const Room &room);
/// The dice of the settled running round and what they meant for `viewer`.
QJsonObject outcome(World &world, const Room &room, const Account &viewer);

QJsonObject merged(QJsonObject first, const QJsonObject &second);

} // namespace standin::wire
