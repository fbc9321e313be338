/*
 * Each of these three dialogs follows one path: `edit` fills the controls from given values and
 * opens the dialog, and `confirm` reads them back, checks them and emits `changeRequested`. A
 * refused entry emits nothing and leaves the dialog open with a message. Two of the dialogs edit
 * different fields of the same `GameTimeSet`, so each starts from the session's current copy and
 * replaces its own fields alone. The bet dialog shows every field that it sends and builds its
 * `GameBetSet` afresh.
 */
#include "screens/admin/settings/GameSettingDialogs.h"

#include "core/Core.h"
#include "kit/popups/MessageBox.h"
#include "screens/admin/parts/BaseRange.h"
#include "screens/admin/parts/Entry.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int daysPerWeek = 7;
constexpr std::chrono::seconds shortestOpening = 30min;
constexpr std::chrono::seconds shortestBreak = 5min;
constexpr std::chrono::seconds shortestBetting = 10s;
constexpr std::chrono::seconds longestBetting = 10min;
constexpr std::chrono::seconds bettingStep = 5s;

void refuseAmounts(Context &context)
{
    MessageBox::show(context, MessageBox::Type::OK, u"错误:"_s, u"参数设置不正确，请重新设置！"_s);
}

NumberSelectter stepperOver(const BaseRange &range)
{
    return {range.least, range.greatest, BaseRange::step};
}

} // namespace

SetGameTimeWin::SetGameTimeWin(Context &context)
    : BasePopWin(context)
{}

QList<bool> SetGameTimeWin::days() const
{
    QList<bool> ticked;
    // The position in the result is the day number, so ticks of 6 and 0 give true at both ends and
    // false between.
    for (int day = 0; day < daysPerWeek; ++day)
        ticked.append(m_lw.contains(day));
    return ticked;
}

void SetGameTimeWin::edit(const GameTimeSet &plan)
{
    m_start.setSeconds(plan.st);
    m_end.setSeconds(plan.et);
    assign(this, m_lw, plan.lw, &SetGameTimeWin::daysChanged);
    open();
}

void SetGameTimeWin::toggleDay(int day)
{
    // `removeAll` returns how many it removed, so 0 means that the day was not ticked and has to
    // be added.
    if (m_lw.removeAll(day) == 0)
        m_lw.append(day);
    emit daysChanged();
}

void SetGameTimeWin::confirm()
{
    showError(check());
    if (!message().isEmpty())
        return;

    // The copy keeps the win and loss limits, which this dialog does not show and would otherwise
    // reset.
    GameTimeSet plan = core().session.gameTimeSet;
    plan.st = m_start.seconds();
    plan.et = m_end.seconds();
    // Filtering a fixed list puts the days in order from Monday to Sunday, however they were
    // ticked: 0, 3, 1 becomes 1, 3, 0.
    plan.lw = {1, 2, 3, 4, 5, 6, 0};
    plan.lw.removeIf([this](int day) { return !m_lw.contains(day); });
    emit changeRequested(plan);
}

QString SetGameTimeWin::check() const
{
    // A negative span runs past midnight, and is then the length of the break.
    const std::chrono::seconds span{m_end.seconds() - m_start.seconds()};
    // 09:00 to 09:20 is 1200 s, under the 1800 s needed, and is refused. Equal times give 0 and
    // pass both tests.
    if (span > 0s && span < shortestOpening)
        return u"开房时间不能小于30分钟！"_s;
    // 08:00 to 07:57 gives -180 s, a break of 3 minutes, and is refused.
    if (span < 0s && -span < shortestBreak)
        return u"开房间隔时间不能小于5分钟！"_s;
    return {};
}

SetGameWinLostWin::SetGameWinLostWin(Context &context)
    : BasePopWin(context)
{}

void SetGameWinLostWin::edit(const GameTimeSet &plan)
{
    Entry::show(m_maxWin, plan.mw);
    Entry::show(m_maxLost, plan.ml);
    open();
}

void SetGameWinLostWin::confirm()
{
    GameTimeSet plan = core().session.gameTimeSet;
    plan.mw = Entry::number(m_maxWin);
    plan.ml = Entry::number(m_maxLost);
    // A NaN fails both comparisons, so it is refused together with zero and negative amounts.
    if (plan.mw > 0 && plan.ml > 0)
        emit changeRequested(plan);
    else
        refuseAmounts(context());
}

// The stepper takes plain numbers, here seconds: 10 to 600 in steps of 5.
SetGameBetWin::SetGameBetWin(Context &context)
    : BasePopWin(context)
    , m_betTime(shortestBetting.count(), longestBetting.count(), bettingStep.count())
    , m_singleBase(stepperOver(singleBaseRange))
    , m_pairBase(stepperOver(pairBaseRange))
    , m_blastBase(stepperOver(blastBaseRange))
{}

void SetGameBetWin::edit(const GameBetSet &bets)
{
    m_betTime.setSelectedNum(bets.bt);
    Entry::show(m_maxPay, bets.mpg);
    Entry::show(m_maxBet, bets.mb);
    m_singleBase.setSelectedNum(bets.sp);
    m_pairBase.setSelectedNum(bets.mp);
    m_blastBase.setSelectedNum(bets.bp);
    open();
}

void SetGameBetWin::confirm()
{
    const GameBetSet bets{
        .bt = NumberUtil::toInt(m_betTime.selectedNum()),
        .mpg = Entry::number(m_maxPay),
        .mb = Entry::number(m_maxBet),
        .sp = m_singleBase.selectedNum(),
        .mp = m_pairBase.selectedNum(),
        .bp = m_blastBase.selectedNum(),
    };
    if (std::isnan(bets.mpg) || std::isnan(bets.mb))
        refuseAmounts(context());
    else
        emit changeRequested(bets);
}
