#pragma once

#include "core/model/BaseData.h"

/// What one zone won or lost in a round.
struct ZoneResult
{
    int a = 0; ///< zone code
    double rt = 0;

    static ZoneResult from(const Json &row) { return {row["a"].integer(), row["rt"].amount()}; }
};

/// A round's biggest winner or loser.
struct RoundLeader
{
    QString un; ///< account name
    QString nn; ///< nickname

    static std::optional<RoundLeader> from(const Json &value)
    {
        if (!value.isObject())
            return std::nullopt;
        return RoundLeader{value["un"].text(), value["nn"].text()};
    }
};

/// The room and its round, as the server reports them.
struct GameInfo : BaseData<GameInfo>
{
    int s = 0;                                        ///< `GameState`
    int bs = 0;                                       ///< the room is open (1) or stopped (0)
    int nt = 0;                                       ///< ms left in this state
    double st = 0;                                    ///< start of the round, in ms since the epoch
    double n = 0;                                     ///< round number
    int bt = 0;                                       ///< betting time, in seconds
    double mpg = 0;                                   ///< the banker's greatest loss in a round
    double mb = 0;                                    ///< greatest total on one zone
    double sp = 0;                                    ///< payout base of a face
    double mp = 0;                                    ///< payout base of a pair
    double bp = 0;                                    ///< payout base of a blast pair
    std::optional<QList<int>> rs;                     ///< the faces thrown
    std::optional<QList<ZoneResult>> lr;              ///< the results by zone
    std::optional<RoundLeader> mwp;                   ///< biggest winner
    std::optional<RoundLeader> mlp;                   ///< biggest loser
    std::optional<QList<int>> rn = QList{51, 84, 82}; ///< the numbers that pick the roll clips
};
