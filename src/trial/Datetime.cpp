#include "trial/Datetime.h"

#include <QDateTime>

QJsonObject Datetime::financeAnswer(int period, qint64 now, const Imitatelist::DayTotals &totals)
{
    constexpr int lastWeek = 2;
    constexpr int thisMonth = 3;
    constexpr int week = 7;
    constexpr int longestMonth = 31;

    const QDate today = QDateTime::fromMSecsSinceEpoch(now).date();
    const int sinceSunday = today.dayOfWeek() % week + (period == lastWeek ? week : 0);
    const QDate first = today.addDays(period == thisMonth ? 1 - today.day() : -sinceSunday);

    QJsonArray rows;
    for (int i = 0; i < (period == thisMonth ? longestMonth : week); ++i) {
        const QDate day = first.addDays(i);
        const auto [g, rt, n] = day == today ? totals : Imitatelist::DayTotals();
        rows.append(QJsonObject{{"g", g}, {"rt", rt}, {"n", n}, {"ct", day.startOfDay().toMSecsSinceEpoch()}});
    }
    return {{"f", 0}, {"l", rows}};
}
