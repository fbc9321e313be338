#pragma once

#include "core/util/NumberUtil.h"

#include <cmath>

/// What holds for a member's particulars, whether the member is being added or changed.
namespace MemberRules {

inline constexpr int shortestPassword = 6;
/// What may be typed as a nickname.
inline constexpr QStringView nicknamePattern = u"[^\u02C6'\"()%&;]{0,6}";

// The two kinds of zone that have limits of their own.
inline constexpr QStringView singleZones = u"单一";
inline constexpr QStringView pairZones = u"串Q";

inline QString limitsCrossed(QStringView zones)
{
    return QStringLiteral("%1最小下分不能大于最大下分！").arg(zones);
}

/// The credit that the banker could still hand out.
inline QString creditLeft(double left)
{
    return QStringLiteral("剩余分数：") + NumberUtil::decimalText(std::trunc(left));
}

} // namespace MemberRules
