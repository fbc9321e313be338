#include "trial/ImitatePlaylibrary.h"

#include "core/Core.h"
#include "core/Notices.h"
#include "core/TrialDesk.h"
#include "core/protocol/Errors.h"
#include "platform/Device.h"
#include "trial/ImitateJOIN.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int accountId = 45;
constexpr int nickname = 111'111;
constexpr qint64 lastLogin = 1'367'899'442'427;
constexpr int leastBet = 1;
constexpr int greatestBet = 10'000;

/// Leaves the balance's key in the store empty: the balance lives in memory alone, and no run inherits one.
void Keep_gg(CookieUtil &store)
{
    store.setValue(StoreKey::keepData, QJsonValue());
}

} // namespace

ImitatePlaylibrary::ImitatePlaylibrary(Core &core, ImitateJOIN &shared)
    : m_core(core)
    , m_shared(shared)
{}

QJsonObject ImitatePlaylibrary::login()
{
    Keep_gg(m_core.store);
    // In a running trial the credit then holds the results so far, and the score must not count them again.
    m_shared.loginGg = m_shared.gg;
    const QJsonObject account{{"id", accountId},
                              {"un", u"游客"_s},
                              {"nn", nickname},
                              {"pun", u"房主游客"_s},
                              {"llt", lastLogin},
                              {"ss", 0},
                              {"sp", Payout::faceMultiple},
                              {"mp", Payout::pairMultiple},
                              {"bp", Payout::blastMultiple},
                              {"sbs", leastBet},
                              {"sbb", greatestBet},
                              {"mbs", leastBet},
                              {"mbb", greatestBet},
                              {"g", m_shared.g_g()},
                              {"gg", m_shared.gg},
                              {"tr", m_shared.tr}};
    return {{"f", 0}, {"gi", QJsonObject{{"v", 1}}}, {"p", account}};
}

QJsonObject ImitatePlaylibrary::bet(double g, int a)
{
    if (m_shared.out_gg() + g > m_shared.gg) {
        m_core.notices.showOffer({.title = u"提示"_s,
                                  .text = u"您当前的分数不足,浏览我们的游戏，将可获得10万分数!"_s,
                                  .okCaption = u"好,去浏览"_s,
                                  .cancelCaption = u"取消"_s,
                                  .accepted = [this] { topUp(); },
                                  .declined = {}});
        return {{"f", GameError::OUT_MINE_MAX_PAY}};
    }
    m_shared.arr[a] += g;
    return {{"f", 0}, {"g", g}, {"sg", m_shared.arr.value(a)}, {"tg", m_shared.out_gg()}, {"a", a}};
}

void ImitatePlaylibrary::topUp()
{
    m_shared.gg += ImitateJOIN::add_lac;
    // The box can outlast the trial, and the account is then someone else's.
    if (m_core.session.loginInfo.loginType == LoginType::PlayerTrial) {
        m_core.session.player.g = m_shared.g_g();
        m_core.bus.dispatchCommand(TrialDesk::limit, ImitateJOIN::add_lac, Delivery::All);
    }
    m_core.platform.device.openUrl(m_core.config.promotionUrl);
}
