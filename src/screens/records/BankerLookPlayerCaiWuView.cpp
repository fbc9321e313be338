/*
 * Fetches one member's statistics for the banker and leads on to that member's records and log.
 * The base class registers the handler for the reply code given here and decides when getData()
 * and showLog() run.
 */
#include "screens/records/BankerLookPlayerCaiWuView.h"

#include "core/Core.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/records/KaiJiangViews.h"
#include "screens/records/LogViews.h"

// The name shown is nn, or un where nn is empty.
BankerLookPlayerCaiWuView::BankerLookPlayerCaiWuView(Context &context, const Player &member)
    : AccountCaiWuView(context, CommandOfFinance::BANKER2PLAYER_FINANCE_STAT)
    , m_id(member.id)
    , m_name(member.nn.isEmpty() ? member.un : member.nn)
{}

void BankerLookPlayerCaiWuView::getData(int period)
{
    core().serverFinance.banker2PlayerFinanceStat(m_id, period);
}

void BankerLookPlayerCaiWuView::showRecords(const FinanceStatRow &day)
{
    // Only the day's figures go into the row; the id and name come from this view.
    const Tally &tally = day;
    navigator().pushView<BankerLookPlayerKaiJiangView>(BettorRow{tally, m_id, m_name}, day.ct);
}

void BankerLookPlayerCaiWuView::showLog()
{
    navigator().pushView<BankerLookPlayerHuanQuView>(m_id, m_name);
}
