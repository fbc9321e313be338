#pragma once

#include <QDate>
#include <QString>

/// What a statistic or a log is asked for, by the server's codes.
namespace Period {
enum : int { ThisWeek = 1, LastWeek, ThisMonth };
} // namespace Period

/// The times of records, in milliseconds since the epoch, as local dates and texts. The server may send any number:
/// one that no calendar holds has no date, and "--" for a text.
namespace RecordTime {

QDate date(double ct);
/// "03-07".
QString monthAndDay(double ct);
/// "09:05".
QString hourAndMinute(double ct);
/// The two above, one over the other.
QString moment(double ct);

/// A day as "03-15周五", a `Period` by its name, and 0 as nothing.
QString getTimeString(double ct);
/// The name of a week day, from 0 for Sunday; empty for a number that is none.
QString getDayString(int weekDay);
/// The title of a view of one day's records.
QString dayTitle(double ct);

} // namespace RecordTime
