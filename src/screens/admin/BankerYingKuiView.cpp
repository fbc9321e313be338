/*
 * Asks for the win and loss totals when the screen comes up and turns the reply into five figures,
 * which QML rereads on one signal. The two lists of members behind the sums open from here.
 */
#include "screens/admin/BankerYingKuiView.h"

#include "core/Core.h"
#include "core/util/NumberUtil.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/admin/BankerMemberListView.h"

YingKuiSum YingKuiSum::of(double value)
{
    return {NumberUtil::qianWeiNumberZF(value), NumberUtil::roundToCents(value)};
}

BankerYingKuiView::BankerYingKuiView(Context &context)
    : MyBaseView(context)
{}

void BankerYingKuiView::EFFECT_END()
{
    commandChannel().addCommand(CommandOfMember::WIN_OR_LOST_STAT, this, &BankerYingKuiView::WIN_OR_LOST_STAT);
    core().serverMember.winOrLostStat();
    routes().markBottomBar(Route::BarEntry::Members);
}

void BankerYingKuiView::showWinners()
{
    navigator().pushView<BankerMemberListView>(BankerMemberListView::Type::Winners);
}

void BankerYingKuiView::showLosers()
{
    navigator().pushView<BankerMemberListView>(BankerMemberListView::Type::Losers);
}

void BankerYingKuiView::WIN_OR_LOST_STAT(const Json &reply)
{
    // After a failure the figures stay as they were, dashes included.
    if (!reply.succeeded())
        return;
    const double won = reply["ws"].amount();
    const double lost = reply["ls"].amount();
    m_zhengHuiYuan = NumberUtil::decimalText(reply["wc"].amount());
    m_zhengZiCan = YingKuiSum::of(won);
    m_fuHuiYuan = NumberUtil::decimalText(reply["lc"].amount());
    m_fuZiCan = YingKuiSum::of(lost);
    // What the members win the banker loses, hence the minus. With ws 300 and ls -500 the members
    // are down 200 together, and the banker is up 200.
    m_zhuangKuang = YingKuiSum::of(-(won + lost));
    emit figuresChanged();
}
