#include "trial/ImitatePlaylibrary.h"

#include "core/Core.h"
#include "core/Notices.h"
#include "core/TrialDesk.h"
#include "core/protocol/Errors.h"
#include "platform/Device.h"
#include "trial/GameDataLibrary.h"
#include "trial/ImitateJOIN.h"

using namespace Qt::StringLiterals;

ImitatePlaylibrary::ImitatePlaylibrary(Core &core, ImitateJOIN &shared)
    : m_core(core)
    , m_shared(shared)
{}

QJsonObject ImitatePlaylibrary::login()
{
    // The balance lives in memory alone, so nothing is carried from one run to the next.
    m_core.store.setValue(StoreKey::keepData, QJsonValue());
    m_shared.loginGg = m_shared.gg;
    const QJsonObject account{{"id", 45},
                              {"un", u"游客"_s},
                              {"nn", 111'111},
                              {"pun", u"房主游客"_s},
                              {"llt", 1'367'899'442'427LL},
                              {"ss", 0},
                              {"sp", 1},
                              {"mp", 5},
                              {"bp", 8},
                              {"sbs", 1},
                              {"sbb", 10'000},
                              {"mbs", 1},
                              {"mbb", 10'000},
                              {"g", m_shared.g_g()},
                              {"gg", m_shared.gg},
                              {"tr", m_shared.tr}};
    return {{"f", 0}, {"gi", QJsonObject{{"v", 1}}}, {"p", account}};
}

QJsonObject ImitatePlaylibrary::join() const
{
    QJsonObject room = GameDataLibrary::gameInfo(m_shared, m_core.session.gameBetSet);
    room.insert("st"_L1, ImitateJOIN::st);
    // The score comes along because results may have fallen while no room was on screen.
    return {{"f", 0},
            {"me", QJsonObject{{"g", m_shared.g_g()}, {"tr", m_shared.tr}}},
            {"gi", room},
            {"bk", QJsonObject{{"tr", 0}}}};
}

QJsonObject ImitatePlaylibrary::bet(double g, int a)
{
    if (m_shared.out_gg() + g > m_shared.gg) {
        m_core.notices.showOffer({.title = u"提示"_s,
                                  .text = u"您当前的分数不足,浏览我们的游戏，将可获得10万分数!"_s,
                                  .okCaption = u"好,去浏览"_s,
                                  .cancelCaption = u"取消"_s,
                                  .accepted = [this] { topUp(); },
                                  .declined = [] {}});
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
