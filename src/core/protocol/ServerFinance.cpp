/*
 * Turns calls for statistics and records into requests of a command code and a small JSON object,
 * and passes the replies on. Requests go out through `ask` or, where no busy indicator is wanted,
 * `send`. Nothing here links a reply to its request: `dataGet` puts the reply on the command bus
 * under its code alone.
 */
#include "core/protocol/ServerFinance.h"

#include "core/bus/CommandAssistant.h"

using namespace CommandOfFinance;

void ServerFinance::financeStat(int t)
{
    // A `t` of 0 still goes out as 1, so it differs from a call with 1 only in the busy indicator.
    if (t == 0)
        send(FINANCE_STAT, QJsonObject{{"t", 1}});
    else if (t != 4)
        ask(FINANCE_STAT, QJsonObject{{"t", t}});
}

void ServerFinance::resultDetail(int p, int s, double d)
{
    ask(RESULT_DETAIL, QJsonObject{{"p", p}, {"s", s}, {"d", d}});
}

void ServerFinance::inOutGoldDetail(int p, int s, int t)
{
    ask(IN_OUT_GOLD_DETAIL, QJsonObject{{"p", p}, {"s", s}, {"t", t}});
}

void ServerFinance::playerBetStat(double d)
{
    ask(PLAYER_BET_STAT, QJsonObject{{"d", d}});
}

void ServerFinance::playerBetDetail(int id, int p, int s, double d)
{
    ask(PLAYER_BET_DETAIL, QJsonObject{{"id", id}, {"p", p}, {"s", s}, {"d", d}});
}

void ServerFinance::operatorDetail(int t, int p, int s)
{
    ask(OPERATOR_DETAIL, QJsonObject{{"t", t}, {"p", p}, {"s", s}});
}

void ServerFinance::banker2PlayerFinanceStat(int id, int t)
{
    ask(BANKER2PLAYER_FINANCE_STAT, QJsonObject{{"id", id}, {"t", t}});
}

void ServerFinance::banker2PlayerResultDetail(int id, int p, int s, double d)
{
    ask(BANKER2PLAYER_RESULT_DETAIL, QJsonObject{{"id", id}, {"p", p}, {"s", s}, {"d", d}});
}

void ServerFinance::banker2PlayerInOutGoldDetail(int id, int p, int s, int t)
{
    ask(BANKER2PLAYER_IN_OUT_GOLD_DETAIL, QJsonObject{{"id", id}, {"p", p}, {"s", s}, {"t", t}});
}

void ServerFinance::dataGet(int code, const Json &reply)
{
    // Relies on the codes lying between these two; one outside is dropped without a word.
    if (code >= FINANCE_STAT && code <= BANKER2PLAYER_IN_OUT_GOLD_DETAIL)
        bus().dispatchCommand(code, reply);
}
