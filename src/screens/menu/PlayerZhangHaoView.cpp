#include "screens/menu/PlayerZhangHaoView.h"

#include "core/Core.h"
#include "core/model/PersonalBase.h"
#include "core/util/NumberUtil.h"

using namespace Qt::StringLiterals;

PlayerZhangHaoView::PlayerZhangHaoView(Context &context)
    : MyBaseView(context)
{}

void PlayerZhangHaoView::EFFECT_END()
{
    const Player &player = core().session.player;
    m_account = player.un;
    m_banker = u"******"_s;
    m_usableScore = NumberUtil::qianWeiNumber(player.usableScore());
    m_credit = NumberUtil::qianWeiNumber(player.gg);
    m_score = NumberUtil::qianWeiNumberZF(player.g);
    m_singleBase = personalBase(player.sp);
    m_pairBase = personalBase(player.mp);
    m_blastBase = personalBase(player.bp);
    emit filled();
}
