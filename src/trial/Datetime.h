#pragma once

#include "trial/Imitatelist.h"

#include <QDate>

/// The finance answers: a row for each day of a period, of which only today's has figures.
class Datetime
{
public:
    /// `now` is in ms since the epoch.
    Datetime(qint64 now, const Imitatelist::DayTotals &totals);

    /// This week, from its Sunday.
    QJsonObject benzong() const;
    /// Last week.
    QJsonObject shangzong() const;
    /// This month, always as 31 days.
    QJsonObject bengyue() const;

private:
    QDate lastSunday() const;
    QJsonObject days(QDate first, int count) const;

    QDate m_today;
    Imitatelist::DayTotals m_totals;
};
