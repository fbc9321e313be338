#pragma once

#include "trial/Imitatelist.h"

namespace Datetime {

/// The finance answer, a row for each day: of last week for period 2, of this month for 3, otherwise of this week.
QJsonObject financeAnswer(int period, qint64 now, const Imitatelist::DayTotals &totals);

} // namespace Datetime
