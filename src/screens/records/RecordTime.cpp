/*
 * Words the days and periods of the records, telling a Period code from a date by its value alone.
 */
#include "screens/records/RecordTime.h"

using namespace Qt::StringLiterals;

QString RecordTime::getTimeString(double ct)
{
    if (ct == 0)
        return {};
    if (ct == static_cast<double>(Period::ThisWeek))
        return u"本周"_s;
    if (ct == static_cast<double>(Period::LastWeek))
        return u"上周"_s;
    if (ct == static_cast<double>(Period::ThisMonth))
        return u"本月"_s;
    const QDate day = DateText::date(ct);
    // Qt counts Monday as 1 and Sunday as 7, so the remainder turns Sunday into 0; an invalid date
    // passes -1.
    return DateText::monthAndDay(ct) + DateText::getDayString(day.isValid() ? day.dayOfWeek() % 7 : -1);
}

QString RecordTime::dayTitle(double ct)
{
    return (DateText::date(ct).isValid() ? DateText::monthAndDay(ct) : QString()) + u"开奖明细"_s;
}
