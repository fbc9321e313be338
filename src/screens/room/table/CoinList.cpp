/*
 * Keeps the coin bar: one row for each value, plus the index of the chosen coin. Choosing goes
 * through `choose`, which also remembers the coin in the store, and the constructor takes it up
 * again from there. `clear` drops only the choice in memory, so the stored coin survives a new bet
 * scope or a refused bet.
 */
#include "screens/room/table/CoinList.h"

#include "core/Core.h"
#include "core/util/NumberUtil.h"
#include "kit/SoundFactory.h"
#include "kit/stage/Screen.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array values{1,      5,      10,     50,      100,     500,     1000,      2000,      5000,
                            10'000, 20'000, 50'000, 100'000, 200'000, 500'000, 1'000'000, 2'000'000, 5'000'000};
constexpr double qian = 1000;
constexpr double wan = 10'000;

} // namespace

QString CoinFace::label() const
{
    // The units are doubles, so the division keeps any fraction. 500 stays a plain number, 2000
    // becomes 2 with "千", and 500'000 becomes 50 with "万".
    if (gold >= wan)
        return NumberUtil::decimalText(gold / wan) + u"万"_s;
    return gold >= qian ? NumberUtil::decimalText(gold / qian) + u"千"_s : QString::number(gold);
}

int CoinFace::labelSize() const
{
    // Longer labels get a smaller size: 50'000 is drawn at 30, 100'000 at 24 and 1'000'000 at 22.
    return gold >= 100 * wan ? 22 : gold >= 10 * wan ? 24 : 30;
}

CoinList::CoinList(Context &context)
    : m_context(context)
{
    for (const int gold : values)
        m_coins.append({gold});
    // The rows must be filled by now, because `choose` checks the index against their count. A
    // stored 0 falls back to the first coin.
    const int stored = context.core.store.getValue(StoreKey::selectedCoin).integer();
    choose(stored == 0 ? 1 : stored);
}

void CoinList::setBetScope(double min, double max)
{
    clear();
    for (int row = 0; row < m_coins.count(); ++row)
        m_coins.replace(row, {values[row], min <= values[row] && values[row] <= max});
    assign(this, m_accountStopped, m_context.core.session.player.ss == 1, &CoinList::accountStoppedChanged);
}

void CoinList::choose(int index)
{
    // Has to be read before `clear`, which resets the index to 0.
    const bool wasChosen = index == m_selectedIndex;
    clear();
    if (wasChosen)
        return;
    if (index >= 1 && index <= m_coins.count()) {
        assign(this, m_selectedIndex, index, &CoinList::selectedIndexChanged);
        m_context.sounds.playSelectCoin();
    }
    m_context.core.store.setValue(StoreKey::selectedCoin, index);
}

void CoinList::clear()
{
    assign(this, m_selectedIndex, 0, &CoinList::selectedIndexChanged);
}

int CoinList::selectedGold() const
{
    // Indexes count from 1 and rows from 0. With no choice this asks for row -1 and relies on
    // getting null back.
    const CoinFace *coin = m_coins.at(m_selectedIndex - 1);
    return coin ? coin->gold : 0;
}
