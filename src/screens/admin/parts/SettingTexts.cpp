/*
 * Turns plan, bet and member settings into finished strings. Each constructor formats its model
 * struct once through the helpers and keeps no link to it, so a later change of the model needs a
 * new object. Plans and members fill their fields outright, while bets append to captions that are
 * already in place.
 */
#include "screens/admin/parts/SettingTexts.h"

#include "core/model/PersonalBase.h"
#include "core/model/Session.h"
#include "core/util/DateText.h"
#include "core/util/NumberUtil.h"

#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;
using NumberUtil::decimalText;
using NumberUtil::twoDecimals;

namespace {

QString twoDigits(double value)
{
    return NumberUtil::formatNumber(std::floor(value), 2);
}

QString timeOfDay(int seconds)
{
    // Both parts are floored, so leftover seconds are dropped: 45296 gives 12 hours, and its
    // remainder 2096 / 60 gives 34 minutes.
    return twoDigits(seconds / 3600.0) + u':' + twoDigits(seconds % 3600 / 60.0);
}

QString dayNames(const QList<int> &days)
{
    QStringList names;
    for (const int day : days)
        names.append(DateText::getDayString(day));
    return names.join(u',').left(Json::longestText);
}

QString limits(double least, double greatest)
{
    return decimalText(least) + u" - "_s + decimalText(greatest);
}

} // namespace

// An end earlier than the start belongs to the next day: 79200 to 7200 runs from 22:00 today to
// 02:00 tomorrow. Equal times take the one-day form.
PlanTexts::PlanTexts(const GameTimeSet &plan)
    : time((plan.st <= plan.et ? u"%1 - %2"_s : u"今日%1 - 次日%2"_s).arg(timeOfDay(plan.st), timeOfDay(plan.et)))
    , week(dayNames(plan.lw))
    , maxWin(decimalText(plan.mw))
    , maxLost(decimalText(plan.ml))
{}

BetTexts::BetTexts(const GameBetSet &bets)
{
    // The default member initializers have run by now, so += puts the value behind the caption;
    // plain assignment would lose it.
    betTime += u"%1分%2秒"_s.arg(twoDigits(bets.bt / 60.0), twoDigits(bets.bt % 60));
    maxPay += decimalText(bets.mpg);
    maxBet += decimalText(bets.mb);
    singlePay += twoDecimals(bets.sp);
    multiPay += twoDecimals(bets.mp);
    baoPay += twoDecimals(bets.bp);
}

MemberTexts::MemberTexts(const Player &member)
    : account(member.un)
    , nickname(member.nn)
    , credit(twoDecimals(member.gg))
    , score(twoDecimals(member.g))
    , usableScore(twoDecimals(member.usableScore()))
    , singleLimits(limits(member.sbs, member.sbb))
    , pairLimits(limits(member.mbs, member.mbb))
    , singleBase(personalBase(member.sp))
    , pairBase(personalBase(member.mp))
    , blastBase(personalBase(member.bp))
    , remark(member.rm.isEmpty() ? u"请输入备注信息"_s : member.rm)
    , hasRemark(!member.rm.isEmpty())
{}
