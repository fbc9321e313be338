#include "screens/menu/PlayerZhangHaoView.h"

#include "core/Core.h"
#include "core/util/NumberUtil.h"

using namespace Qt::StringLiterals;

namespace {

QString baseText(double base)
{
    return base == Player::roomBase ? u"默认"_s : QString::number(base, 'f', 2);
}

} // namespace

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
    m_singleBase = baseText(player.sp);
    m_pairBase = baseText(player.mp);
    m_blastBase = baseText(player.bp);
    emit filled();
}
