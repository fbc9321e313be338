#pragma once

#include "core/model/BaseData.h"

/// One change of a member's property.
struct ChangeRecord
{
    double ct = 0; ///< when, in ms since the epoch
    int up = 0;    ///< which `PlayerProp`
    QString pv;    ///< the value before, as text
    QString av;    ///< the value after, as text

    static ChangeRecord from(const Json &row)
    {
        return {row["ct"].amount(), row["up"].integer(), row["pv"].text(), row["av"].text()};
    }
};

/// An account, or a member in a banker's lists.
struct Player : BaseData<Player>
{
    /// A personal payout base with this value stands for the room's.
    static constexpr double roomBase = -1;

    int id = 0;
    QString un;                            ///< account name
    QString nn;                            ///< nickname
    QString ps;                            ///< password, only while a banker adds a member
    double g = 0;                          ///< score
    double ug = 0;                         ///< usable score, in member rows
    double gg = 0;                         ///< a member's credit; of a banker, the credit handed out
    double bg = 0;                         ///< this round's result, in ranking rows
    double tr = 0;                         ///< today's result
    double llt = 0;                        ///< last login, in ms since the epoch
    int ss = 0;                            ///< status: 0 enabled, 1 stopped
    QString pun;                           ///< the account name of a member's banker; empty for a banker
    double sbs = 1;                        ///< least bet on a face zone
    double sbb = 1000;                     ///< greatest bet on a face zone
    double mbs = 1;                        ///< least bet on a pair zone
    double mbb = 1000;                     ///< greatest bet on a pair zone
    double sp = roomBase;                  ///< payout base of a face
    double mp = roomBase;                  ///< payout base of a pair
    double bp = roomBase;                  ///< payout base of a blast pair
    QString rm;                            ///< remark
    int on = 0;                            ///< online, in ranking rows
    std::optional<QList<ChangeRecord>> bu; ///< change log
    double mgg = 0;                        ///< a banker's whole credit

    void clear() { *this = Player(); }

    /// The nickname, or the account name of one who has none.
    QString displayName() const { return nn.isEmpty() ? un : nn; }
    double usableScore() const { return g + gg; }
    /// What a banker can still hand out.
    double freeCredit() const { return mgg - gg; }
};

using Banker = Player;
