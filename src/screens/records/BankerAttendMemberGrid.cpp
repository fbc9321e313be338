/*
 * Asks for the members who bet on a day, lists them and opens the records of the one chosen. The
 * host must call commandInit() before getData(), so that the reply finds its handler. The day is
 * remembered because opening a member needs it again.
 */
#include "screens/records/BankerAttendMemberGrid.h"

#include "core/Core.h"
#include "core/bus/CommandChannel.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/records/KaiJiangViews.h"

BankerAttendMemberGrid::BankerAttendMemberGrid(Core &core, ViewNavigator &navigator)
    : m_core(core)
    , m_navigator(navigator)
{}

void BankerAttendMemberGrid::commandInit(CommandChannel &channel)
{
    channel.addCommand(CommandOfFinance::PLAYER_BET_STAT, this, &BankerAttendMemberGrid::PLAYER_BET_STAT);
}

void BankerAttendMemberGrid::getData(double day)
{
    m_day = day;
    if (!m_core.session.loginInfo.isTrial())
        m_core.serverFinance.playerBetStat(day);
}

void BankerAttendMemberGrid::openBettor(int row)
{
    if (const BettorRow *bettor = m_rows.at(row))
        m_navigator.pushView<BankerLookPlayerKaiJiangView>(*bettor, m_day);
}

void BankerAttendMemberGrid::PLAYER_BET_STAT(const Json &reply)
{
    QList<BettorRow> bettors = rowsOf<BettorRow>(reply);
    // A day without bettors leaves the total of the last one that had some.
    if (!bettors.isEmpty()) {
        // Summed before the members with a g of 0 are dropped below; the other way round, whatever
        // else they carry would be missing from the total.
        m_total = Tally::sum(bettors);
        emit totalChanged();
    }
    bettors.removeIf([](const BettorRow &bettor) { return bettor.g == 0; });
    m_rows.set(std::move(bettors));
}
