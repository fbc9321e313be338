/*
 * Builds the finance answers by choosing a first day and a row count for each period and letting
 * `days` fill the rows. The current date is fixed at construction, in local time.
 */
#include "trial/Datetime.h"

#include <QDateTime>

namespace {

constexpr int week = 7;
constexpr int longestMonth = 31;

} // namespace

Datetime::Datetime(qint64 now, const Imitatelist::DayTotals &totals)
    : m_today(QDateTime::fromMSecsSinceEpoch(now).date())
    , m_totals(totals)
{}

QJsonObject Datetime::benzong() const
{
    return days(lastSunday(), week);
}

QJsonObject Datetime::shangzong() const
{
    return days(lastSunday().addDays(-week), week);
}

QJsonObject Datetime::bengyue() const
{
    // On the 15th this goes back 14 days. In a shorter month the last rows run into the next one.
    return days(m_today.addDays(1 - m_today.day()), longestMonth);
}

QDate Datetime::lastSunday() const
{
    // Qt numbers Monday 1 to Sunday 7, so a Wednesday goes back 3 days and a Sunday, 7 % 7, stays
    // where it is.
    return m_today.addDays(-(m_today.dayOfWeek() % week));
}

QJsonObject Datetime::days(QDate first, int count) const
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i) {
        // By the calendar, since a day on which the clocks change is not 24 hours long.
        const QDate day = first.addDays(i);
        const auto [g, rt, n] = day == m_today ? m_totals : Imitatelist::DayTotals();
        rows.append(QJsonObject{{"g", g}, {"rt", rt}, {"n", n}, {"ct", day.startOfDay().toMSecsSinceEpoch()}});
    }
    return {{"f", 0}, {"l", rows}};
}
