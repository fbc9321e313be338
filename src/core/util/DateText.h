#pragma once

#include <QDate>
#include <QString>

/// The server's times, in milliseconds since the epoch, as local dates and texts. It may send any number: one that no
/// calendar holds has no date, and "--" for a text.
namespace DateText {

QDate date(double time);
/// "03-07".
QString monthAndDay(double time);
/// "09:05".
QString hourAndMinute(double time);
/// The two above, one over the other.
QString moment(double time);

/// The name of a week day, from 0 for Sunday; empty for a number that is none.
QString getDayString(int weekDay);

} // namespace DateText
