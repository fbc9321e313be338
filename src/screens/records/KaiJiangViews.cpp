/*
 * Lists one account's rounds of one day, either the player's own or a member's as the banker sees
 * them. A concrete view ties its reply code to the rows through commandInit and then sends the
 * request, so that the answer finds its handler in place.
 */
#include "screens/records/KaiJiangViews.h"

#include "core/Core.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/records/BetDetailsView.h"

#include <cmath>
#include <utility>

KaiJiangView::KaiJiangView(Context &context, double day, const Tally &total)
    : MyBaseView(context)
    , m_day(day)
    , m_total(total)
{}

void KaiJiangView::commandInit(int code, DrawRecordRow::Style style)
{
    commandChannel().addCommand(code, [this, style](const Command &reply) {
        appendDraws(m_rows, reply.data, style, core().session.loginInfo.loginType);
        // Rounds without a win or a loss are not listed, but they still bring the total.
        if (!reply.data["l"].items().isEmpty() && !std::exchange(m_totalShown, true))
            emit totalChanged();
    });
}

// The row serves twice: its ct gives the day, and its Tally part the total.
PlayerKaiJiangView::PlayerKaiJiangView(Context &context, const FinanceStatRow &day)
    : KaiJiangView(context, day.ct, day)
{}

void PlayerKaiJiangView::EFFECT_END()
{
    commandInit(CommandOfFinance::RESULT_DETAIL, DrawRecordRow::Style::KaiJiangItem3);
    core().serverFinance.resultDetail(0, ownDrawsPageSize, day());
}

// The base copies the Tally out of member before m_member moves from it, because bases are
// initialised first.
BankerLookPlayerKaiJiangView::BankerLookPlayerKaiJiangView(Context &context, BettorRow member, double day)
    : KaiJiangView(context, day, member)
    , m_member(std::move(member))
{}

QString BankerLookPlayerKaiJiangView::title() const
{
    return hasDay() ? KaiJiangView::title() : QString();
}

void BankerLookPlayerKaiJiangView::openBetDetails(int row)
{
    if (const DrawRecordRow *round = roundAt(row))
        navigator().pushView<BetDetailsView>(*round);
}

void BankerLookPlayerKaiJiangView::EFFECT_END()
{
    constexpr int pageSize = 100;
    commandInit(CommandOfFinance::BANKER2PLAYER_RESULT_DETAIL, DrawRecordRow::Style::KaiJiangItem2);
    if (hasDay())
        core().serverFinance.banker2PlayerResultDetail(m_member.id, 0, pageSize, day());
}

bool BankerLookPlayerKaiJiangView::hasDay() const
{
    // Zero and not-a-number both mean that no day was given. The second needs its own test, since
    // not-a-number also differs from 0.
    return day() != 0 && !std::isnan(day());
}
