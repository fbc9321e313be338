#pragma once

#include "platform/Platform.h"
#include "trial/ImitateJOIN.h"

/// The dice, the imitated pool and the settling of one engine's rounds.
class GameRunData
{
public:
    /// Opens the books of a new trial.
    GameRunData(const Platform &platform, ImitateJOIN &shared, bool forBanker);

    /// Counts the next round, and opens it with no stakes and an empty pool.
    void readyNext();
    /// Grows one zone of the imitated pool, and gives the push of the whole pool.
    QJsonObject totalBet();
    void setPoolTotal(double total) { m_zongjushu = total; }
    /// Throws the dice, settles and records the round, and gives the result push without its time.
    QJsonObject gameResult();

private:
    /// Each books the round for its role, and gives the push's `lr`, `me` and `bk`.
    QJsonObject settleBanker(const Faces &dice);
    QJsonObject settlePlayer(const Faces &dice);
    QJsonObject recordRow(const Stakes &amounts, double result) const;

    Platform m_platform;
    ImitateJOIN &m_shared;
    bool m_forBanker;
    int m_round = Imitatelist::ten_recerdcontrol;
    Stakes m_detailList_sg; ///< the zones of the imitated pool that were picked in this round
    double m_zongjushu = 0; ///< the pool's total, as the banker's room last saw it
};
