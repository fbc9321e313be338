#pragma once

#include "core/model/Player.h"
#include "core/util/NumberUtil.h"

/// A member's own payout base, as the member and the banker both see it.
inline QString personalBase(double base)
{
    return base == Player::roomBase ? QStringLiteral("默认") : NumberUtil::twoDecimals(base);
}
