/*
 * Fills the logs of score changes and handovers. Each view first ties its reply code to m_rows and
 * then asks for one page. A member's log can also change its period, and its next reply then
 * replaces the rows.
 */
#include "screens/records/LogViews.h"

#include "core/Core.h"
#include "kit/SoundFactory.h"

#include <utility>

namespace {

constexpr int huanQuPageSize = 400;
constexpr int jiaoJiePageSize = 499;

} // namespace

PlayerHuanQuView::PlayerHuanQuView(Context &context)
    : LogView(context)
{}

void PlayerHuanQuView::EFFECT_END()
{
    commandInit(CommandOfFinance::IN_OUT_GOLD_DETAIL, m_rows);
    core().serverFinance.inOutGoldDetail(0, huanQuPageSize, Period::ThisMonth);
}

BankerLookPlayerHuanQuView::BankerLookPlayerHuanQuView(Context &context, int id, QString name)
    : LogView(context)
    , m_id(id)
    , m_name(std::move(name))
{}

void BankerLookPlayerHuanQuView::selectTab(int index)
{
    // Choosing the tab already shown sends no request and just plays the sound.
    if (index != selectedIndex()) {
        // This relies on the Period codes being consecutive: index 0 gives ThisWeek (1) and index
        // 2 gives ThisMonth (3).
        m_type = Period::ThisWeek + index;
        emit tabChanged();
        getData();
    }
    sounds().playButton();
}

void BankerLookPlayerHuanQuView::EFFECT_END()
{
    commandInit(CommandOfFinance::BANKER2PLAYER_IN_OUT_GOLD_DETAIL, m_rows);
    getData();
}

void BankerLookPlayerHuanQuView::getData()
{
    core().serverFinance.banker2PlayerInOutGoldDetail(m_id, 0, huanQuPageSize, m_type);
}

BankerJiaoJieView::BankerJiaoJieView(Context &context)
    : LogView(context)
{}

void BankerJiaoJieView::EFFECT_END()
{
    commandInit(CommandOfFinance::OPERATOR_DETAIL, m_rows);
    core().serverFinance.operatorDetail(Period::ThisMonth, 0, jiaoJiePageSize);
}
