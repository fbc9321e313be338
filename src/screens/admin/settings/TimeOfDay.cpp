/*
 * Keeps a time as an hour and a minute, converts it to and from seconds after midnight, and
 * supplies the labels to choose from.
 */
#include "screens/admin/settings/TimeOfDay.h"

#include "core/util/NumberUtil.h"

namespace {

constexpr int hoursPerDay = 24;
constexpr int minutesPerHour = 60;
constexpr int secondsPerMinute = 60;

QStringList numbersBelow(int count)
{
    QStringList numbers;
    for (int number = 0; number < count; ++number)
        numbers.append(NumberUtil::formatNumber(number, 2));
    return numbers;
}

} // namespace

QStringList TimeOfDay::hours() const
{
    return numbersBelow(hoursPerDay);
}

QStringList TimeOfDay::minutes() const
{
    return numbersBelow(minutesPerHour);
}

int TimeOfDay::seconds() const
{
    return (m_hour * minutesPerHour + m_minute) * secondsPerMinute;
}

void TimeOfDay::setSeconds(int seconds)
{
    // Negative input counts as midnight. 90061 s is 1501 whole minutes, which gives hour 25 % 24 =
    // 1 and minute 1.
    const int wholeMinutes = std::max(0, seconds) / secondsPerMinute;
    m_hour = wholeMinutes / minutesPerHour % hoursPerDay;
    m_minute = wholeMinutes % minutesPerHour;
    emit changed();
}
