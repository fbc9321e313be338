/*
 * Shows the banker's account name at once and the members' results when the server's reply
 * arrives. The handler is registered before the request goes out, and a refused reply leaves the
 * page as it was.
 */
#include "screens/menu/BankerZhangHaoView.h"

#include "core/Core.h"
#include "core/util/NumberUtil.h"

using namespace Qt::StringLiterals;

BankerZhangHaoView::BankerZhangHaoView(Context &context)
    : MyBaseView(context)
{}

void BankerZhangHaoView::EFFECT_END()
{
    commandChannel().addCommand(CommandOfMember::WIN_OR_LOST_STAT, this, &BankerZhangHaoView::WIN_OR_LOST_STAT);
    core().serverMember.winOrLostStat();
    m_account = core().session.player.un;
    emit filled();
}

void BankerZhangHaoView::WIN_OR_LOST_STAT(const Json &reply)
{
    using namespace NumberUtil;

    if (!reply.succeeded())
        return;
    // The reply counts from the members' side, so both signs are turned: an ls of -500 gives 500
    // won, a ws of 300 gives -300 lost, and the total is 200.
    const double won = -reply["ls"].amount();
    const double lost = -reply["ws"].amount();
    const Banker &banker = core().session.player;
    m_memberCount = reply["tc"].text();
    m_won = qianWeiNumberZF(won);
    m_lost = qianWeiNumberZF(lost);
    m_total = qianWeiNumberZF(won + lost);
    m_credit = u"%1(总分数:%2)"_s.arg(qianWeiNumber(banker.freeCredit()), qianWeiNumber(banker.mgg));
    emit filled();
}
