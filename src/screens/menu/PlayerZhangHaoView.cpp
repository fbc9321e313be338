/*
 * Copies the player's figures from the session into display strings when the page opens. Nothing
 * is requested, and the one filled() at the end announces all the properties, so it has to follow
 * the last assignment.
 */
#include "screens/menu/PlayerZhangHaoView.h"

#include "core/Core.h"
#include "core/util/NumberUtil.h"

using namespace Qt::StringLiterals;

PlayerZhangHaoView::PlayerZhangHaoView(Context &context)
    : MyBaseView(context)
{}

void PlayerZhangHaoView::EFFECT_END()
{
    const Player &player = core().session.player;
    m_account = player.un;
    // A fixed mask, so not even the length of the name shows.
    m_banker = u"******"_s;
    m_usableScore = NumberUtil::qianWeiNumber(player.usableScore());
    m_credit = NumberUtil::qianWeiNumber(player.gg);
    m_score = NumberUtil::qianWeiNumberZF(player.g);
    // As stored: -1, the room's base, shows as -1.00, which the page's note explains.
    m_singleBase = NumberUtil::twoDecimals(player.sp);
    m_pairBase = NumberUtil::twoDecimals(player.mp);
    m_blastBase = NumberUtil::twoDecimals(player.bp);
    emit filled();
}
