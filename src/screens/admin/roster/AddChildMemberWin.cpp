/*
 * Collects a new member's particulars, checks them and asks the server to add the member. Both the
 * credit line and the confirmation read the inputs through member(), which fills in defaults, so
 * the banker sees the credit that would really be sent. The dialog stays open until ADD_PLAYER
 * hears the reply: success updates the session and finishes, and a known failure replaces the
 * message.
 */
#include "screens/admin/roster/AddChildMemberWin.h"

#include "core/Core.h"
#include "core/protocol/Errors.h"
#include "core/util/NumberUtil.h"
#include "kit/Routes.h"
#include "platform/Random.h"
#include "screens/admin/parts/Entry.h"
#include "screens/admin/parts/MemberRules.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int shortestAccount = 2;
constexpr int longestAccount = 8;
constexpr int longestPassword = 12;

/// One or two letters or digits, then four digits.
QString randomAccount(Random &random)
{
    constexpr int base = 36;
    // Base 36 writes values below 36 as one character and the rest up to 1295 as two, such as 36
    // as "10". With the four digits the account has 5 or 6 characters, within the limits that
    // check() sets.
    const QString head = QString::number(random.below(base * base), base);
    return head + NumberUtil::formatNumber(random.below(9999), 4);
}

QString randomPassword(Random &random)
{
    // Padding to the shortest permitted length lets small numbers pass the length check too: 42
    // becomes 000042.
    return NumberUtil::formatNumber(random.below(1'000'000), MemberRules::shortestPassword);
}

} // namespace

AddChildMemberWin::AddChildMemberWin(Context &context, Mode mode, Task addedCallFun)
    : MembershipDialog(context, std::move(addedCallFun))
    , m_nicknameRule(MemberRules::nicknamePattern.toString(), {})
{
    // Only the credit input affects the remainder. The direct call after this shows it before
    // anything is typed.
    connect(&m_gg, &InputField::textChanged, this, &AddChildMemberWin::showCreditLeft);
    showCreditLeft();
    if (mode == Mode::Quick)
        registerQuick();
}

void AddChildMemberWin::commandInit()
{
    commandChannel().addCommand(CommandOfMember::ADD_PLAYER, this, &AddChildMemberWin::ADD_PLAYER);
    if (core().store.setOnce(StoreKey::bankerAddChildMemberFirst))
        routes().openGuide(Route::Guide::BankerAddChildMember);
}

void AddChildMemberWin::registerQuick()
{
    Random &random = core().platform.random;
    const QString &configured = core().config.defaultMemberPassword;
    m_un.setText(randomAccount(random));
    m_ps.setText(configured.isEmpty() ? randomPassword(random) : configured);
}

void AddChildMemberWin::confirm()
{
    // One snapshot is both checked and sent, so the request cannot differ from what passed.
    const Player request = member();
    // An empty text from check() means that nothing failed. It also replaces the credit line,
    // which would otherwise keep the message from being empty and block the request.
    showError(check(request));
    if (message().isEmpty())
        core().serverMember.addPlay(request);
}

Player AddChildMemberWin::member() const
{
    Player member;
    member.un = m_un.text();
    member.nn = m_nn.isEmpty() ? member.un : m_nn.text();
    member.ps = m_ps.text();
    member.gg = Entry::number(m_gg, defaultCredit);
    member.sbs = Entry::number(m_sbs, defaultLeastBet);
    member.sbb = Entry::number(m_sbb, defaultGreatestBet);
    member.mbs = Entry::number(m_mbs, defaultLeastBet);
    member.mbb = Entry::number(m_mbb, defaultGreatestBet);
    return member;
}

double AddChildMemberWin::creditLeftAfter(const Player &member) const
{
    // Rounding removes floating-point residue, so that spending exactly the free credit does not
    // come out a hair below zero and get refused.
    return NumberUtil::roundToCents(core().session.player.freeCredit() - member.gg);
}

QString AddChildMemberWin::check(const Player &member) const
{
    // The first failure wins, so the order decides which message appears. Both length bounds are
    // inclusive: accounts of 2 to 8 characters pass, and passwords of 6 to 12.
    if (member.un.size() < shortestAccount)
        return u"账号长度不够！"_s;
    if (member.un.size() > longestAccount)
        return u"账号长度过长！"_s;
    if (member.ps.size() < MemberRules::shortestPassword)
        return u"密码长度不够！"_s;
    if (member.ps.size() > longestPassword)
        return u"密码长度过长！"_s;
    if (member.sbs > member.sbb)
        return MemberRules::limitsCrossed(MemberRules::singleZones);
    if (member.mbs > member.mbb)
        return MemberRules::limitsCrossed(MemberRules::pairZones);
    if (creditLeftAfter(member) < 0)
        return u"您的信用余额不足！"_s;
    return {};
}

void AddChildMemberWin::showCreditLeft()
{
    // An empty credit input counts as 1000, so a banker with 5000 free sees 4000 on opening. The
    // sign is tested on the untruncated value, so -0.5 is already an error.
    const double left = creditLeftAfter(member());
    const QString text = MemberRules::creditLeft(left);
    if (left < 0)
        showError(text);
    else
        showSuccess(text);
}

void AddChildMemberWin::ADD_PLAYER(const Json &reply)
{
    if (reply.succeeded()) {
        // The session takes the reply before finish() runs the opener's callback, which can then
        // read the new figures.
        core().session.player.setValue(reply);
        showSuccess(u"注册成功！"_s);
        finish();
        return;
    }
    switch (reply.failureCode()) {
    case PlayerError::HAVE_SAME_USERNAME:
        return showError(u"存在相同的用户名!"_s);
    case PlayerError::OUT_ADD_PLAYER_SIZE:
        return showError(u"超过人数限制,请反馈给客服！"_s);
    case PlayerError::OVER_MAX_GIVE_GOLD:
        return showError(u"信用分数不足!"_s);
    default:
        break;
    }
}
