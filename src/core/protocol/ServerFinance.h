#pragma once

#include "core/protocol/ProtocolModule.h"

/// Module 4: statistics and records. `t` is a period (1 this week, 2 last week, 3 this month), `d` a day as its row
/// gave it, `id` a member's, and `p` and `s` are page and page size.
class ServerFinance final : public ProtocolModule
{
public:
    using ProtocolModule::ProtocolModule;

    /// Day rows. A `t` of 0 asks for this week without the busy indicator; 4 is no period and asks for nothing.
    void financeStat(int t);
    /// The rounds of a day.
    void resultDetail(int p, int s, double d);
    /// The give and take log.
    void inOutGoldDetail(int p, int s, int t);
    /// The members who bet on a day.
    void playerBetStat(double d);
    void playerBetDetail(int id, int p, int s, double d);
    /// The handover log.
    void operatorDetail(int t, int p, int s);

    // The banker's look at one member.
    void banker2PlayerFinanceStat(int id, int t);
    void banker2PlayerResultDetail(int id, int p, int s, double d);
    void banker2PlayerInOutGoldDetail(int id, int p, int s, int t);

    void dataGet(int code, const Json &reply) override;
};
