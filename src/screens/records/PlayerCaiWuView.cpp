/*
 * Supplies the player's side of the account statistics: the reply code given to the base, the
 * request for a period, and the views opened for a day or the log.
 */
#include "screens/records/PlayerCaiWuView.h"

#include "core/Core.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/records/KaiJiangViews.h"
#include "screens/records/LogViews.h"

PlayerCaiWuView::PlayerCaiWuView(Context &context)
    : AccountCaiWuView(context, CommandOfFinance::FINANCE_STAT)
{}

void PlayerCaiWuView::getData(int period)
{
    core().serverFinance.financeStat(period);
}

void PlayerCaiWuView::showRecords(const FinanceStatRow &day)
{
    navigator().pushView<PlayerKaiJiangView>(day);
}

void PlayerCaiWuView::showLog()
{
    navigator().pushView<PlayerHuanQuView>();
}
