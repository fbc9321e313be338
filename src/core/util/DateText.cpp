/*
 * Turns server times into local dates and texts, all by way of `localTime`, which answers an
 * unusable number with an invalid date.
 */
#include "core/util/DateText.h"

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QDateTime localTime(double time)
{
    constexpr double reach = 2.5e14; // some eight thousand years
    // The range is checked before the cast, which is undefined for a number too large.
    // Not-a-number fails the comparison and ends as invalid too.
    return std::abs(time) < reach ? QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time)) : QDateTime();
}

QString formatted(double time, QStringView format)
{
    const QDateTime local = localTime(time);
    return local.isValid() ? local.toString(format) : u"--"_s;
}

} // namespace

QDate DateText::date(double time)
{
    return localTime(time).date();
}

QString DateText::monthAndDay(double time)
{
    return formatted(time, u"MM-dd");
}

QString DateText::hourAndMinute(double time)
{
    return formatted(time, u"HH:mm");
}

QString DateText::moment(double time)
{
    return formatted(time, u"MM-dd\nHH:mm");
}

QString DateText::getDayString(int weekDay)
{
    // An index outside the list, such as 7 or -1, gives the empty text.
    return QStringList{u"周日"_s, u"周一"_s, u"周二"_s, u"周三"_s, u"周四"_s, u"周五"_s, u"周六"_s}.value(weekDay);
}
