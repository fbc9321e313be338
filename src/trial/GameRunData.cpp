/*
 * Runs the rounds of one trial engine on state shared with the request answers. A round opens with
 * readyNext, collects pool growth through totalBet or the player's bets through the shared `arr`,
 * and closes with gameResult, which throws the dice and settles for one role. The banker's results
 * come from the zone codes, the player's from the real stakes. Both ways feed the records and the
 * running sum `tr`, and only the player's moves the balance.
 */
#include "trial/GameRunData.h"

#include "core/util/NumberUtil.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The order of the zones in a pool push, in the banker's results, and in a draw record.
constexpr std::array poolOrder{5, 3, 2, 6, 1, 4, 15, 13, 16, 14, 12, 25, 23, 26, 24, 35, 56, 45, 46, 34, 36};
// The three lists hold the same 21 zones, six faces and fifteen pairs, so a zone added to one
// belongs in the others too.
constexpr std::array resultOrder{1, 2, 3, 4, 5, 6, 15, 13, 16, 14, 12, 25, 23, 26, 24, 35, 56, 45, 34, 46, 36};
constexpr std::array recordOrder{5, 3, 2, 4, 6, 1, 46, 12, 16, 14, 13, 15, 26, 23, 25, 24, 45, 56, 35, 36, 34};

constexpr int rollClips = 5;
/// A zone of the imitated pool grows by less than this at a time.
constexpr int poolGrowthBound = 50;

/// Written by hand, since a JSON object would sort its keys.
QString amountsText(const Stakes &amounts)
{
    QStringList entries;
    for (const int zone : recordOrder) {
        const QString amount = amounts.contains(zone) ? NumberUtil::decimalText(amounts[zone]) : u"null"_s;
        entries.append(u"\"%1\":%2"_s.arg(zone).arg(amount));
    }
    return u"{%1}"_s.arg(entries.join(u','));
}

} // namespace

GameRunData::GameRunData(const Platform &platform, ImitateJOIN &shared, bool forBanker)
    : m_platform(platform)
    , m_shared(shared)
    , m_forBanker(forBanker)
{
    m_shared.records.ten_record(platform.random, platform.clock.wallTime());
}

void GameRunData::readyNext()
{
    // The count starts at the ten made-up rounds, so the first played round is number 11.
    m_shared.n = ++m_round;
    m_shared.arr.clear();
    m_detailList_sg.clear();
}

QJsonObject GameRunData::totalBet()
{
    const int picked = poolOrder.at(m_platform.random.below(poolOrder.size()));
    // The index operator creates the zone's entry even when the growth is 0, so the draw record
    // then shows a number for it, and null for zones that were never picked.
    m_detailList_sg[picked] += m_platform.random.below(poolGrowthBound);

    QJsonArray pool;
    for (const int zone : poolOrder)
        pool.append(QJsonObject{{"a", zone}, {"sg", m_detailList_sg.value(zone)}});
    return {{"f", 0}, {"pl", pool}};
}

QJsonObject GameRunData::gameResult()
{
    Random &random = m_platform.random;
    Faces dice = Throw::draw(random);
    std::ranges::sort(dice);
    m_shared.Dice_Arr = Throw::toJson(dice);

    // The settling reads `Dice_Arr` for its records, so the dice must be stored before this call.
    QJsonObject push = m_forBanker ? settleBanker(dice) : settlePlayer(dice);
    push.insert("f"_L1, 0);
    push.insert("rs"_L1, m_shared.Dice_Arr);
    push.insert("rn"_L1, QJsonArray{random.below(rollClips), random.below(rollClips), random.below(rollClips)});
    return push;
}

QJsonObject GameRunData::settleBanker(const Faces &dice)
{
    QJsonArray zones;
    int total = 0;
    for (const int zone : resultOrder) {
        const int result = Payout::bankerResult(zone, dice);
        zones.append(QJsonObject{{"a", zone}, {"rt", result}});
        // For dice 1, 1, 2 the faces give -1 - 2 + 3 + 4 + 5 + 6 = 15, pair 12 gives -60 and the
        // other pairs add 408, so the total is 363.
        total += result;
    }
    m_shared.tr += total;
    m_shared.records.addRow(recordRow(m_detailList_sg, total));
    // Taking the pool's total also sets it back to 0, so a round for which none is reported does
    // not count the previous one again.
    m_shared.records.addRound(m_round, m_shared.Dice_Arr, std::exchange(m_zongjushu, 0), total);

    const QJsonObject account{{"g", total}, {"tr", m_shared.tr}};
    return {{"lr", zones}, {"me", account}, {"bk", account}};
}

QJsonObject GameRunData::settlePlayer(const Faces &dice)
{
    const double stake = m_shared.out_gg();
    const double result = Payout::Compute_win(m_shared.arr, dice);
    // A round without bets leaves no draw record, but still enters the history below.
    if (!m_shared.arr.isEmpty()) {
        QJsonObject row = recordRow(m_shared.arr, result);
        row.insert("g"_L1, stake);
        m_shared.records.addRow(row);
    }
    m_shared.records.addRound(m_round, m_shared.Dice_Arr, stake, result);
    m_shared.gg += result;
    m_shared.tr += result;
    // The balance never had the stake taken off, and g_g() subtracts whatever is still in `arr`.
    // After losing 100 of 10000, a stake left here would make the score 200 lower instead of 100.
    m_shared.arr.clear();

    // The room only sums the zones' results, so one entry on any zone carries the whole.
    return {{"lr", QJsonArray{QJsonObject{{"rt", result}, {"a", ZoneCode::shrimp}}}},
            {"me", QJsonObject{{"g", m_shared.g_g()}, {"tr", m_shared.tr}}},
            {"bk", QJsonObject{{"g", 0}, {"tr", 0}}}};
}

QJsonObject GameRunData::recordRow(const Stakes &amounts, double result) const
{
    return {{"ct", m_platform.clock.wallTime()},
            {"rs", m_shared.Dice_Arr},
            {"ctt", amountsText(amounts)},
            {"rt", result},
            {"n", m_round}};
}
