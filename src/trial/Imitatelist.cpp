/*
 * Keeps the trial's books in memory. ten_record fills them with ten invented rounds, and addRound
 * and addRow then enter the played ones. Dice history and draw records are held apart: history()
 * joins the made-up and played rounds on each call, while imitatedate() moves waiting rows into
 * the listed ones for good.
 */
#include "trial/Imitatelist.h"

#include "core/model/Vocabulary.h"
#include "platform/Random.h"
#include "trial/Throw.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The bounds of a made-up round.
constexpr int lastMinute = 59;
constexpr int greatestStake = 101;
constexpr int gainBound = 100;
constexpr int lossBound = 50;
constexpr int greatestSpareGain = 50;

/// A whole minute of today that has passed, in ms since the epoch.
qint64 earlierToday(Random &random, const QDateTime &now)
{
    const int hour = random.below(now.time().hour() + 1);
    // In the current hour the bound stays below the present minute: at 14:30 it is 29, so 14:28 is
    // the latest. The max keeps it from going negative on the full hour.
    const int minute = random.below(hour == now.time().hour() ? std::max(now.time().minute() - 1, 0) : lastMinute);
    return QDateTime(now.date(), QTime(hour, minute)).toMSecsSinceEpoch();
}

/// A gain less a loss, and never 0.
int madeUpResult(Random &random)
{
    // Drawn in a statement of its own, the loss takes its random number before the gain; inside
    // one expression C++ leaves that order open.
    const double loss = lossBound * random.uniform();
    const int result = static_cast<int>(gainBound * random.uniform() - loss);
    // The cast cuts toward zero, so both -0.4 and 0.7 become 0 and are replaced with 1 to 50.
    return result != 0 ? result : 1 + random.below(greatestSpareGain);
}

} // namespace

void Imitatelist::ten_record(Random &random, qint64 now)
{
    QList<qint64> times;
    QList<QJsonArray> dice;
    for (int i = 0; i < ten_recerdcontrol; ++i) {
        times.append(earlierToday(random, QDateTime::fromMSecsSinceEpoch(now)));
        dice.append(Throw::toJson(Throw::draw(random)));
        // Numbered by the array's size, so a later engine's made-up rounds continue after those
        // already there.
        m_ten_recerdarr.append(QJsonObject{{"n", m_ten_recerdarr.size() + 1}, {"rs", dice.last()}});
    }
    // Sorted before the rows are built, so that a higher round number never has an earlier time.
    std::ranges::sort(times);

    m_today = {.jushu = ten_recerdcontrol};
    for (int i = 0; i < ten_recerdcontrol; ++i) {
        const int result = madeUpResult(random);
        const int stake = 1 + random.below(greatestStake);
        const int zone = ZoneCode::fish + random.below(ZoneCode::chicken);
        const QString ctt = u"{\"%1\":%2}"_s.arg(zone).arg(stake);
        m_ten_recerddata.append(
            QJsonObject{{"ct", times[i]}, {"rs", dice[i]}, {"ctt", ctt}, {"rt", result}, {"n", i + 1}, {"g", stake}});
        m_today.ten_imitatezou += stake;
        m_today.ten_imitatewin += result;
    }
}

void Imitatelist::addRound(int n, const QJsonArray &rs, double stake, double result)
{
    m_RecordArr.append(QJsonObject{{"n", n}, {"rs", rs}});
    // The round number doubles as the day's count, since numbering goes on from the ten made-up
    // rounds.
    m_today = {m_today.ten_imitatezou + stake, m_today.ten_imitatewin + result, n};
}

QJsonObject Imitatelist::imitatedate()
{
    for (const QJsonObject &row : std::as_const(m_arr))
        m_ten_recerddata.append(row);
    // Without this, the next listing would append the same rows again.
    m_arr.clear();
    return {{"f", 0}, {"l", m_ten_recerddata}};
}

QJsonArray Imitatelist::history() const
{
    QJsonArray list;
    for (const QJsonArray &rounds : {m_RecordArr, m_ten_recerdarr}) {
        for (qsizetype i = rounds.size() - 1; i >= 0; --i)
            list.append(rounds[i]);
    }
    return list;
}
