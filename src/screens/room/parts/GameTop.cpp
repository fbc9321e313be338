/*
 * Turns the round number and the banker into display strings. A null banker empties both texts,
 * and later changes to a player need another call.
 */
#include "screens/room/parts/GameTop.h"

#include "core/model/Player.h"
#include "core/util/NumberUtil.h"

void GameTop::setInning(double inning)
{
    m_inning = inning;
    emit changed();
}

void GameTop::setBankerInfo(const Player *banker)
{
    m_bankerName = banker ? banker->un : QString();
    m_bankerResult = banker ? NumberUtil::qianWeiNumberZF(banker->tr) : QString();
    emit changed();
}

QString GameTop::inning() const
{
    return NumberUtil::formatNumber(m_inning, 4);
}
