/*
 * Holds what the player's panel shows. The other values are kept as finished text, but the balance
 * stays a number until it is read, so that a top-up can still be added to it. One signal covers
 * every property, so bindings read them all again.
 */
#include "screens/room/parts/PlayerInfo.h"

#include "core/model/Player.h"
#include "core/util/NumberUtil.h"

void PlayerInfo::setPlayerInfo(const Player *player)
{
    if (!player) {
        clear();
        return;
    }
    m_name = player->un;
    m_usableScore = player->usableScore();
    m_todaysResult = NumberUtil::qianWeiNumberZF(player->tr);
    emit changed();
}

void PlayerInfo::setBet(double total, const Player &player)
{
    m_stake = NumberUtil::qianWeiNumber(total);
    m_usableScore = player.usableScore();
    emit changed();
}

void PlayerInfo::topUp(double amount)
{
    // While no account is shown there is nothing to add to, and the score stays blank.
    if (m_usableScore)
        *m_usableScore += amount;
    emit changed();
}

QString PlayerInfo::usableScore() const
{
    return m_usableScore ? NumberUtil::qianWeiNumber(*m_usableScore) : QString();
}

void PlayerInfo::clear()
{
    m_name = m_todaysResult = m_stake = QString();
    m_usableScore.reset();
    emit changed();
}
