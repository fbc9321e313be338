/*
 * Hands its command channel to the grid before asking for the day, so that the reply finds its
 * handler.
 */
#include "screens/records/BankerKaiJiangView.h"

BankerKaiJiangView::BankerKaiJiangView(Context &context, double day)
    : MyBaseView(context)
    , m_bettors(context.core, context.navigator)
    , m_day(day)
{}

void BankerKaiJiangView::EFFECT_END()
{
    m_bettors.commandInit(commandChannel());
    m_bettors.getData(m_day);
}
