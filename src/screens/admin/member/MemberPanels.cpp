/*
 * Checks what a banker enters for one member and sends it to the server. confirm calls the panel's
 * own send, but only while mayAct allows it; send then either shows an error and stops, or makes a
 * request, in most panels through update. Sending neither closes the panel nor changes its member:
 * the view that opened it does so when the reply is in.
 */
#include "screens/admin/member/MemberPanels.h"

#include "core/Core.h"
#include "screens/admin/parts/Entry.h"

#include <cmath>

using namespace Qt::StringLiterals;
using NumberUtil::decimalText;
using NumberUtil::roundToCents;

namespace {

QString notANumber()
{
    return u"请输入有效的数字！"_s;
}

} // namespace

MemberPanel::MemberPanel(Context &context, Player member, QString title)
    : BasePopWin(context)
    , m_member(std::move(member))
    , m_title(std::move(title))
{}

void MemberPanel::confirm()
{
    if (mayAct())
        send();
}

void MemberPanel::showHint(const QString &text)
{
    m_hint = text;
    showError(text);
}

// Callers pass just the fields that change; the id that says whose they are is added here, to this
// function's own copy.
void MemberPanel::update(QJsonObject change)
{
    change.insert(u"id", m_member.id);
    core().serverMember.updatePlayer(change);
}

// The title is read while line is still whole, because the base is built before m_line moves it
// away. m_rule therefore reads m_line, which has to be declared before it.
MemberLinePanel::MemberLinePanel(Context &context, const Player &member, Line line)
    : MemberPanel(context, member, line.title)
    , m_line(std::move(line))
    , m_rule(m_line.pattern, m_line.firstText)
{
    m_input.setText(m_line.firstText);
}

// The pattern admits printable ASCII without the space, and also texts that are still too short,
// as it applies during typing. The lower limit is checked in send.
MemberPasswordPanel::MemberPasswordPanel(Context &context, const Player &member)
    : MemberLinePanel(context, member,
                      {.title = u"重置密码"_s,
                       .icon = u"lock"_s,
                       .prompt = u"新密码，6至10位"_s,
                       .pattern = u"[!-~]{0,10}"_s,
                       .keyboard = Qt::ImhLatinOnly | Qt::ImhNoAutoUppercase | Qt::ImhSensitiveData,
                       .firstText = {}})
{}

void MemberPasswordPanel::send()
{
    if (input()->length() < MemberRules::shortestPassword)
        return showError(u"密码长度不能小于6位!"_s);
    core().serverMember.restPlayerPassword(member().id, input()->text());
}

MemberNicknamePanel::MemberNicknamePanel(Context &context, const Player &member)
    : MemberLinePanel(context, member,
                      {.title = u"编辑昵称"_s,
                       .icon = u"user"_s,
                       .prompt = u"昵称，最多6个字"_s,
                       .pattern = MemberRules::nicknamePattern.toString(),
                       .keyboard = Qt::ImhNoAutoUppercase,
                       .firstText = member.nn})
{}

void MemberNicknamePanel::send()
{
    if (input()->isEmpty())
        return showError(u"昵称不能为空!"_s);
    update({{"nn", input()->text()}});
}

MemberCreditPanel::MemberCreditPanel(Context &context, const Player &member)
    : MemberLinePanel(context, member,
                      {.title = u"编辑信用分数"_s,
                       .icon = u"finance"_s,
                       .prompt = u"信用分数"_s,
                       .pattern = u"[0-9]{0,8}"_s,
                       .keyboard = Qt::ImhDigitsOnly,
                       .firstText = decimalText(member.gg)})
{
    // The text was set before the connection below exists, so the first remainder is shown by
    // hand. It takes 0 and not increase(), which cuts off decimals: an untouched 100.5 would count
    // as a change of -0.5.
    showRemainder(0);
    connect(input(), &InputField::textChanged, this, [this] { showRemainder(increase()); });
}

void MemberCreditPanel::send()
{
    const double credit = Entry::number(*input());
    if (std::isnan(credit))
        return showError(notANumber());
    // Only the difference has to be covered: going from 300 to 500 needs 200 of free credit.
    if (roundToCents(core().session.player.freeCredit() - increase()) < 0)
        return showError(u"信用分数不足！"_s);
    update({{"gg", credit}});
}

double MemberCreditPanel::increase()
{
    const double credit = Entry::number(*input());
    // An entry that is not a number counts as 0, so for a member with 300 the result is -300 and
    // the remainder shown grows by that much.
    return (std::isnan(credit) ? 0 : std::trunc(credit)) - member().gg;
}

void MemberCreditPanel::showRemainder(double increase)
{
    const Player &banker = core().session.player;
    // With mgg 1000, gg 400 and an increase of 200, 400 is left.
    const double left = banker.mgg - std::trunc(banker.gg) - increase;
    if (left < 0)
        showError(MemberRules::creditLeft(left));
    else
        showSuccess(MemberRules::creditLeft(left));
}

MemberScorePanel::MemberScorePanel(Context &context, const Player &member)
    : MemberPanel(context, member, u"还取"_s)
{
    showHint(u"还增加分数，取减少分数，请谨慎操作！"_s);
}

void MemberScorePanel::send()
{
    const double change = Entry::number(m_give) - Entry::number(m_take);
    // With a usable score of 80, taking 80 passes and taking 100 is refused. Rounding first keeps
    // a tiny floating-point residue below zero from refusing an exact withdrawal.
    if (roundToCents(change + member().usableScore()) < 0)
        return showError(u"修改后分数不能小于负的信用额："_s + decimalText(-member().gg));
    core().serverMember.updatePlayerGold(member().id, change);
}

MemberLimitsPanel::MemberLimitsPanel(Context &context, const Player &member, const Limits &limits)
    : MemberPanel(context, member, u"%1下分"_s.arg(limits.zoneKind))
    , m_limits(limits)
{
    // The limits hold pointers to members of Player, so one class serves both single and pair
    // limits; send uses the keys from the same set.
    Entry::show(m_least, member.*limits.least);
    Entry::show(m_greatest, member.*limits.greatest);
}

void MemberLimitsPanel::send()
{
    const double least = Entry::number(m_least);
    const double greatest = Entry::number(m_greatest);
    // This must come before the comparison: anything compared with NaN is false, so a missing
    // number would pass as a valid order. Equal limits are allowed.
    if (std::isnan(least) || std::isnan(greatest))
        return showError(notANumber());
    if (least > greatest)
        return showError(MemberRules::limitsCrossed(m_limits.zoneKind));
    clearMessage();
    update({{m_limits.leastKey.toString(), least}, {m_limits.greatestKey.toString(), greatest}});
}

MemberRemarkPanel::MemberRemarkPanel(Context &context, const Player &member)
    : MemberPanel(context, member, u"编辑备注"_s)
{
    m_remark.setText(member.rm);
}

void MemberRemarkPanel::send()
{
    update({{"rm", m_remark.text()}});
}

MemberBasePanel::MemberBasePanel(Context &context, const Player &member, const Base &base)
    : MemberPanel(context, member, base.title.toString())
    , m_key(base.key.toString())
    , m_stepper(base.range.least, base.range.greatest, BaseRange::step)
{
    const double value = member.*base.value;
    // A member on the room's base has no number of their own to show, so the stepper starts at the
    // usual one. Confirming it unchanged sends that number as the member's own base.
    m_stepper.setSelectedNum(value == Player::roomBase || std::isnan(value) ? base.range.usual : value);
}

QString MemberBasePanel::range() const
{
    return u"可设范围 %1 - %2"_s.arg(NumberUtil::twoDecimals(m_stepper.minNum()),
                                     NumberUtil::twoDecimals(m_stepper.maxNum()));
}

void MemberBasePanel::send()
{
    update({{m_key, m_stepper.selectedNum()}});
}

void MemberBasePanel::useRoomBase()
{
    // This does not go through confirm, so it has to ask mayAct itself.
    if (mayAct())
        update({{m_key, Player::roomBase}});
}
