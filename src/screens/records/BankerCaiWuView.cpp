#include "screens/records/BankerCaiWuView.h"

#include "core/Core.h"
#include "core/store/StoreKey.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/records/BankerKaiJiangView.h"
#include "screens/records/KaiJiangViews.h"
#include "screens/records/LogViews.h"

#include <utility>

BankerCaiWuView::BankerCaiWuView(Context &context)
    : CaiWuView(context)
    , m_bettors(context.core, context.navigator)
{}

BankerCaiWuView::Body BankerCaiWuView::body() const
{
    switch (m_type) {
    case NoTab:
        return Nothing;
    case BettorsTab:
        return Bettors;
    case DrawsTab:
        return Draws;
    default:
        return Days;
    }
}

void BankerCaiWuView::initialize()
{
    routes().markBottomBar(Route::BarEntry::History);
    commandChannel().addCommand(CommandOfFinance::FINANCE_STAT, this, &BankerCaiWuView::FINANCE_STAT);
}

void BankerCaiWuView::EFFECT_END()
{
    guideOnce(StoreKey::bankerCaiWuFirst, Route::Guide::BankerCaiWu);
    // This week's days tell which day the server takes for today, and the first tab needs that.
    if (m_type == NoTab)
        core().serverFinance.financeStat(0);
}

void BankerCaiWuView::chooseTab(int index)
{
    if (index == HandoversTab) {
        navigator().pushView<BankerJiaoJieView>();
        return;
    }
    if (std::exchange(m_type, index) == index)
        return;
    emit tabChanged();

    if (index == BettorsTab) {
        const bool first = !std::exchange(m_bettorsAdded, true);
        if (first)
            m_bettors.commandInit(commandChannel());
        // Before any statistics there is no day to ask for; their arrival makes up for it.
        if (!first || rows()->loaded())
            m_bettors.getData(m_serverTime);
    } else if (index != DrawsTab) {
        m_k = index;
        core().serverFinance.financeStat(m_k);
    } else if (!std::exchange(m_drawsAdded, true)) {
        commandChannel().addCommand(CommandOfFinance::RESULT_DETAIL, this, &BankerCaiWuView::RESULT_DETAIL);
        core().serverFinance.resultDetail(0, ownDrawsPageSize, m_serverTime);
    }
}

void BankerCaiWuView::showRecords(const FinanceStatRow &day)
{
    navigator().pushView<BankerKaiJiangView>(day.ct);
}

void BankerCaiWuView::FINANCE_STAT(const Json &reply)
{
    const bool first = !rows()->loaded();
    if (!showDays(reply, m_k))
        return;
    // The server's days are those of one week or one month, so the day of the month tells today among them. A total
    // is no day, though its code would read as one in January 1970.
    const int dayOfMonth = DateText::date(static_cast<double>(clock().wallTime())).day();
    for (const FinanceStatRow &day : days()) {
        if (!day.isTotal() && DateText::date(day.ct).day() == dayOfMonth)
            m_serverTime = day.ct;
    }
    if (m_type == NoTab)
        chooseTab(BettorsTab);
    else if (first && m_type == BettorsTab)
        m_bettors.getData(m_serverTime);
}

void BankerCaiWuView::RESULT_DETAIL(const Json &reply)
{
    appendDraws(m_draws, reply, DrawRecordRow::Style::KaiJiangItem1, core().session.loginInfo.loginType);
}
