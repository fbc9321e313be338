#pragma once

#include "core/util/DateText.h"

/// What a statistic or a log is asked for, by the server's codes.
namespace Period {
enum : int { ThisWeek = 1, LastWeek, ThisMonth };
} // namespace Period

/// What the records call their days and periods.
namespace RecordTime {

/// A day as "03-15周五", a `Period` by its name, and 0 as nothing.
QString getTimeString(double ct);
/// The title of a view of one day's records.
QString dayTitle(double ct);

} // namespace RecordTime
