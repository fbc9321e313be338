#include "robustness/Robustness.h"

#include "kit/popups/NetWordAlert.h"
#include "kit/stage/Stage.h"

#include <QQuickWindow>

using namespace std::chrono_literals;

std::vector<Place> Place::views()
{
    return {
        {"InitFace", "", ""},
        {"PlayerGameView", "player1", ""},
        {"PlayerFunctionView", "player1", "btn_function"},
        {"PlayerZhangHaoView", "player1", "btn_function btn_accountInfo"},
        {"PlayerHelpView", "player1", "btn_function btn_gameHelp"},
        {"PlayerCaiWuView", "player1", "btn_function btn_finance"},
        {"PlayerKaiJiangView", "player1", "btn_function btn_finance row0/btn_result"},
        {"PlayerHuanQuView", "player1", "btn_function btn_finance cpn_topBtnBar/tab3"},
        {"BankerGameView", "banker", ""},
        {"BankerOnlineMemberView", "banker", "lbl_playerCount"},
        {"BankerYingKuiPaiXingView", "banker", "lbl_winRank"},
        {"BankerMemberManageView", "banker", "BottomButtonBar/tab0"},
        {"BankerYingKuiView", "banker", "BottomButtonBar/tab0 cpn_topBtnBar/tab2"},
        {"BankerMemberListView", "banker", "BottomButtonBar/tab0 cpn_topBtnBar/tab2 btn_lost"},
        {"BankerMemberSettingView", "banker", "BottomButtonBar/tab0 row0"},
        {"MemberDongTaiView", "banker", "BottomButtonBar/tab0 row0 btn_dongtai"},
        {"BankerLookPlayerCaiWuView", "banker", "BottomButtonBar/tab0 row0 btn_caiwu"},
        {"BankerLookPlayerHuanQuView", "banker", "BottomButtonBar/tab0 row0 btn_caiwu cpn_topBtnBar/tab3"},
        {"BankerGameSettingView", "banker", "BottomButtonBar/tab1"},
        {"BankerCaiWuView_bettors", "banker", "BottomButtonBar/tab3"},
        {"BankerCaiWuView_days", "banker", "BottomButtonBar/tab3 cpn_topBtnBar/tab1"},
        {"BankerCaiWuView_draws", "banker", "BottomButtonBar/tab3 cpn_topBtnBar/tab4"},
        {"BankerJiaoJieView", "banker", "BottomButtonBar/tab3 cpn_topBtnBar/tab5"},
        {"BankerKaiJiangView", "banker", "BottomButtonBar/tab3 cpn_topBtnBar/tab1 row0/btn_result"},
        {"BankerLookPlayerKaiJiangView", "banker", "BottomButtonBar/tab3 row0/btn_result"},
        {"BetDetailsView", "banker", "BottomButtonBar/tab3 row0/btn_result row0/btn_result"},
        {"BankerFunctionView", "banker", "BottomButtonBar/tab4"},
        {"BankerZhangHaoView", "banker", "BottomButtonBar/tab4 btn_accounts"},
        {"BankerNoticeView", "banker", "BottomButtonBar/tab4 btn_marquee"},
        {"BankerHelpView", "banker", "BottomButtonBar/tab4 btn_help"},
        {"BankerFanKui", "banker", "BottomButtonBar/tab4 btn_suggest"},
        {"FanKuiResponds", "banker", "BottomButtonBar/tab4 btn_suggest btn_replies"},
    };
}

std::vector<Place> Place::dialogs()
{
    return {
        {"Register", "", "lbl_zhuCe"},
        {"Password1", "", "lbl_findPw"},
        {"Password2", "", "lbl_findPw txt_username=banker btn_ok"},
        {"Password3", "", "lbl_findPw txt_username=banker btn_ok txt_answer=0808 btn_ok"},
        {"ChangePasswordWin", "player1", "btn_function btn_changePassword"},
        {"AddChildMemberWin", "banker", "BottomButtonBar/tab0 cpn_topBtnBar/tab1"},
        {"DeleteChildMemberWin", "banker", "BottomButtonBar/tab0 row0/btn_del"},
        {"TongBuWin", "banker", "BottomButtonBar/tab0 btn_tongBu"},
        {"panel_nickname", "banker", "BottomButtonBar/tab0 row0 btn_nn"},
        {"panel_credit", "banker", "BottomButtonBar/tab0 row0 btn_gg"},
        {"panel_score", "banker", "BottomButtonBar/tab0 row0 btn_zc"},
        {"panel_limits", "banker", "BottomButtonBar/tab0 row0 btn_sb"},
        {"panel_base", "banker", "BottomButtonBar/tab0 row0 btn_sp"},
        {"SetGameTimeWin", "banker", "BottomButtonBar/tab1 btn_shijian"},
        {"SetGameWinLostWin", "banker", "BottomButtonBar/tab1 btn_qian"},
        {"SetGameBetWin", "banker", "BottomButtonBar/tab1 btn_xiazhu"},
    };
}

void PrintTo(const Place &place, std::ostream *out)
{
    *out << place.name;
}

void Robustness::drawOnlyOnDemand()
{
    struct UpdateFilter final : QObject
    {
        using QObject::QObject;
        bool eventFilter(QObject * /*window*/, QEvent *event) override
        {
            return event->type() == QEvent::UpdateRequest;
        }
    };
    QQuickWindow &window = context().stage.window();
    window.installEventFilter(new UpdateFilter(&window));
}

void Robustness::goTo(const Place &place)
{
    create();
    drawOnlyOnDemand();
    if (*place.account)
        logIn(place.account);
    else
        openLoginForm();

    for (const QString &step : QString(place.steps).split(u' ', Qt::SkipEmptyParts)) {
        if (step.contains(u'='))
            screen().type(step.section(u'=', 0, 0), step.section(u'=', 1));
        else
            screen().tap(step);
        screen().advance(500ms);
    }
    ASSERT_TRUE(screen().shows(place.objectName()));
}

void Robustness::dismissBoxes()
{
    for (int left = 50; left > 0 && screen().shows("MessageBox"); --left) {
        const QString box = "MessageBox/";
        const auto buttons = {"noBtn", "cancelBtn", "okayBtn"};
        const auto *button =
            std::ranges::find_if(buttons, [&](const char *name) { return screen().shows(box + name); });
        screen().tap(box + *button);
    }
}

bool Robustness::getBackToLogin()
{
    const auto isCovered = [this] {
        return std::ranges::any_of(context().popUps.all(),
                                   [](const auto &popUp) { return !qobject_cast<NetWordAlert *>(popUp.get()); });
    };
    const auto tapOneOf = [this](std::initializer_list<const char *> paths) {
        for (const char *path : paths) {
            if (screen().shows(path)) {
                screen().tap(path);
                return true;
            }
        }
        return false;
    };

    for (int step = 0; step < 80; ++step) {
        screen().advance(600ms);
        if (messageBox().startsWith("返回登录"))
            screen().tap("okayBtn");
        else if (screen().shows("MessageBox"))
            dismissBoxes();
        else if (!isCovered() && screen().shows("btn_login") && !screen().shows("Tourist_player"))
            return true;
        else if (tapOneOf({"btn_cancel", "btn_cancel0", "btn_cancel1", "btn_cancel2", "btn_cancel3", "btn_cancel4",
                           "fanhung"}))
            continue;
        else if (screen().shows("BottomButtonBar") && !screen().shows("BankerGameView"))
            screen().tap(core().session.loginInfo.isTrial() ? "BottomButtonBar/tab0" : "BottomButtonBar/tab2");
        else
            screen().backKey();
    }
    return false;
}
