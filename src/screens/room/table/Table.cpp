/*
 * Turns touches on the zones into bets and cancellations. `press` lights the zone and starts a
 * hold timer; whichever comes first, the timer or the release, decides what the press becomes.
 * `m_pressPending` keeps the two apart, so that one press cannot do both, and `m_finger` makes
 * events from other zones fall through. The end of betting, a refused bet and a cleared table drop
 * a press that is still under way.
 */
#include "screens/room/table/Table.h"

#include "core/Core.h"
#include "core/util/NumberUtil.h"
#include "kit/SoundFactory.h"
#include "kit/stage/Screen.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr Milliseconds holdToCancel = 2s;

QString stakeText(double total)
{
    // Shows whole units only: 12.7 gives 12, while anything below 1, and not-a-number, leaves the
    // zone blank.
    return total >= 1 ? NumberUtil::decimalText(std::trunc(total)) : QString();
}

QString baseText(double base)
{
    // A base that is not a number is shown as 0.00.
    return QString::number(std::isnan(base) ? 0 : base, 'f', 2);
}

} // namespace

Table::Table(Context &context, Clock &clock)
    : m_context(context)
    , m_zones(clock)
    , m_coinList(context)
    , m_hold(clock)
{}

void Table::setPeiLv(double sp, double mp, double bp)
{
    m_faceOdds = u"单一基数  "_s + baseText(sp);
    m_pairOdds = u"串Q基数  "_s + baseText(mp) + u"   爆Q基数 "_s + baseText(bp);
    emit oddsChanged();
}

void Table::setBetable(bool betable)
{
    // Repeating the same value must not put out the lights or break off a press.
    if (betable == m_betable)
        return;
    assign(this, m_betable, betable, &Table::betableChanged);
    m_zones.hideBetZone();
    dropPress();
}

void Table::setBetPool(const BetPool &pool)
{
    m_zones.showAmounts(pool, stakeText);
    assign(this, m_showsOdds, true, &Table::oddsChanged);
}

void Table::betError()
{
    m_coinList.clear();
    m_zones.hideBetZone();
    dropPress();
}

void Table::clear()
{
    m_zones.showAmounts({}, stakeText);
    assign(this, m_showsOdds, false, &Table::oddsChanged);
    betError();
}

void Table::press(int zone)
{
    if (!m_betable)
        return;
    m_finger = zone;
    m_zones.setLit(zone, true);
    m_pressPending = true;
    // When the hold fires, `m_finger` stays set, so the later release is still recognised. It then
    // finds no pending press and places no bet.
    m_hold.start(holdToCancel, [this, zone] {
        m_pressPending = false;
        m_zones.setLit(zone, false);
        m_context.core.serverGame.cancleBet(zone);
    });
}

void Table::hover(int zone, bool over)
{
    if (zone == m_finger && !over)
        lift();
}

void Table::release(int zone, bool over, QPointF position)
{
    if (zone != m_finger)
        return;
    // `lift` needs `m_finger` to know which light to put out, so the finger is reset only
    // afterwards.
    lift();
    m_finger = 0;
    // Kept in a local, so that the thrown coin is the one that was bet even if the choice changes
    // in between.
    const int coin = m_coinList.selectedIndex();
    if (!over || !m_pressPending || coin == 0)
        return;
    dropPress();
    // The request first: sound and flight can wait, the end of betting does not.
    m_context.core.serverGame.bet(m_coinList.selectedGold(), zone);
    m_context.sounds.playBet();
    emit coinThrown(coin, position);
}

void Table::lose(int zone)
{
    if (zone != m_finger)
        return;
    lift();
    dropPress();
}

// Ends the light and the hold but leaves `m_pressPending` alone, which is what lets a finger that
// drifted off and came back still bet.
void Table::lift()
{
    m_zones.setLit(m_finger, false);
    m_hold.stop();
}

void Table::dropPress()
{
    m_pressPending = false;
    m_finger = 0;
    m_hold.stop();
}
