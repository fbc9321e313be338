#include "screens/records/RecordTime.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QDateTime localTime(double ct)
{
    constexpr double reach = 2.5e14; // some eight thousand years
    return std::abs(ct) < reach ? QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ct)) : QDateTime();
}

QString formatted(double ct, QStringView format)
{
    const QDateTime time = localTime(ct);
    return time.isValid() ? time.toString(format) : u"--"_s;
}

} // namespace

QDate RecordTime::date(double ct)
{
    return localTime(ct).date();
}

QString RecordTime::monthAndDay(double ct)
{
    return formatted(ct, u"MM-dd");
}

QString RecordTime::hourAndMinute(double ct)
{
    return formatted(ct, u"HH:mm");
}

QString RecordTime::moment(double ct)
{
    return formatted(ct, u"MM-dd\nHH:mm");
}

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
    const QDate day = date(ct);
    return monthAndDay(ct) + getDayString(day.isValid() ? day.dayOfWeek() % 7 : -1);
}

QString RecordTime::getDayString(int weekDay)
{
    return QStringList{u"周日"_s, u"周一"_s, u"周二"_s, u"周三"_s, u"周四"_s, u"周五"_s, u"周六"_s}.value(weekDay);
}

QString RecordTime::dayTitle(double ct)
{
    return (date(ct).isValid() ? monthAndDay(ct) : QString()) + u"开奖明细"_s;
}
