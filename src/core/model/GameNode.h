#pragma once

#include "core/model/Player.h"

#include <QHash>

#include <functional>

/// An accepted bet, a cancellation, or one row of a pool.
struct Bet : BaseData<Bet>
{
    double g = 0;  ///< amount; negative for a cancellation
    int a = 0;     ///< zone code
    double sg = 0; ///< the zone's total after it
    double tg = 0; ///< the round's total after it
};

/// The bets of a round, with the totals as the server gave them.
class BetPool
{
public:
    BetPool() = default;
    /// `loaded` hears the round total after each `setBetPool` that had rows to load.
    explicit BetPool(std::function<void(double)> loaded);

    void pushBet(const Bet &bet);
    void cancelBet(int zone);
    /// Replaces everything by the rows {a, sg}.
    void setBetPool(const Json &rows);

    /// 0 for a zone without a total.
    double zoneTotalGold(int zone) const;
    /// The round's total.
    double totalGlod() const { return m_total; }
    const QList<Bet> &betList() const { return m_bets; }

private:
    QList<Bet> m_bets;
    QHash<int, double> m_zoneTotals;
    double m_total = 0;
    std::function<void(double)> m_loaded;
};

struct DiceResult
{
    std::optional<QList<int>> dices;

    void setDices(int a, int b, int c) { dices = QList{a, b, c}; }
};

/// One round.
struct GameNode
{
    double time = 0;   ///< start, in ms since the epoch
    double inning = 0; ///< round number
    const Banker *banker = nullptr;
    BetPool myBetPool;
    BetPool totalBetPool;
    DiceResult diceResult;

    /// Takes number and dice from a history row {n, rs}.
    void setRecord(const Json &row);

    void pushMyBet(const Bet &bet) { myBetPool.pushBet(bet); }
    void cancelBet(int zone) { myBetPool.cancelBet(zone); }
    void setMyBetPool(const Json &rows) { myBetPool.setBetPool(rows); }
    void setTotalBetPool(const Json &rows) { totalBetPool.setBetPool(rows); }
};
