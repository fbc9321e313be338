/*
 * Keeps a round's bets together with running totals per zone and for the round. Single bets bring
 * their totals with them, whereas a cancellation or a full reload works them out here.
 */
#include "core/model/GameNode.h"

#include <cmath>

BetPool::BetPool(std::function<void(double)> loaded)
    : m_loaded(std::move(loaded))
{}

void BetPool::pushBet(const Bet &bet)
{
    m_bets.append(bet);
    m_zoneTotals[bet.a] = bet.sg;
    m_total = bet.tg;
}

void BetPool::cancelBet(int zone)
{
    Bet cancellation;
    cancellation.a = zone;
    // Must be read before the zone is zeroed. With 30 on the zone and 100 in the round, this books
    // -30 and leaves 0 and 70.
    cancellation.g = -zoneTotalGold(zone);
    m_bets.append(cancellation);
    m_zoneTotals[zone] = 0;
    m_total += cancellation.g;
}

void BetPool::setBetPool(const Json &rows)
{
    m_bets.clear();
    m_zoneTotals.clear();
    m_total = 0;
    if (!rows.isArray())
        return;

    for (const Json &row : rows.items()) {
        const Bet bet = Bet::from(row);
        m_bets.append(bet);
        m_zoneTotals[bet.a] = bet.sg;
        // The round's total is summed from the zone totals: rows of 20 and 50 give 70.
        m_total += bet.sg;
    }
    if (m_loaded)
        m_loaded(m_total);
}

double BetPool::zoneTotalGold(int zone) const
{
    const double total = m_zoneTotals.value(zone);
    return std::isnan(total) ? 0 : total;
}

void GameNode::setRecord(const Json &row)
{
    if (!row.exists())
        return;
    inning = row["n"].number();
    diceResult.dices = row["rs"].list(&Json::integer);
}
