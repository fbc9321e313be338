/*
 * Holds the wording, art positions and actions of the guides as data, and works out where art
 * stands on a given canvas. The shape of a script decides how it runs: a card alone asks a
 * question, one step makes a spotlight, several make a tour, and a card with steps asks before the
 * tour begins. The control names must match object names inside the host form, or the step has no
 * hole.
 */
#include "screens/guides/GuideScript.h"

#include <cmath>

using namespace Qt::StringLiterals;

QPointF ArtPlace::on(QSizeF canvas) const
{
    constexpr QSizeF design(640, 960);
    const QSizeF extra = canvas - design;
    // Centred art moves by half the extra width, while stretched art keeps its proportion: on a
    // canvas 800 wide, x = 344 gains 344 * 160 / 640 = 86 and lands at 430.
    const qreal right = across == Centred     ? extra.width() / 2
                        : across == Stretched ? x * extra.width() / design.width()
                                              : 0;
    // On a canvas 1100 high the extra is 140, so art tied to the middle moves down by 70 and art
    // tied to the bottom by 140.
    const qreal lower = down == Middle ? extra.height() / 2 : down == Bottom ? extra.height() : 0;
    // Cutting the fractions puts the art on whole units.
    return {std::trunc(x + right), std::trunc(y + lower)};
}

// A new guide needs its own case: there is no default, and running past the switch into
// `Q_UNREACHABLE` is undefined behaviour. In a card, the first button is the yes answer and the
// second the no.
GuideScript GuideScript::of(Route::Guide guide)
{
    using enum ArtPlace::Across;
    using enum ArtPlace::Down;
    using enum GuideButton::Action;
    namespace Code = CommandOfComponent;

    // clang-format off
    switch (guide) {
    // With no steps, either answer ends this guide; only yes sends a command first.
    case Route::Guide::Init:
        return {.name = u"InitGuideWin"_s, .card = GuideCard{
            u"init"_s, {60, 300, Centred}, u"crown"_s, u"欢迎光临"_s,
            u"注册成为房主，就能开设房间，邀请好友一起玩。现在就注册吗？"_s,
            {u"registerBankerYesBtn"_s, u"注册房主"_s, Register}, {u"registerBankerNoBtn"_s, u"暂不注册"_s, Dismiss}}};

    // The single step waits for a tap on `tab0`, and that tap also sends the ending. Tied to the
    // bottom, y = 959 stays one unit above the canvas's lower edge at any height.
    case Route::Guide::BankerGame:
        return {.name = u"BankerGameGuideWin"_s, .host = u"BottomButtonBar"_s, .steps = {
            {u"game3"_s, {1, 959, Stretched, Bottom}, {u"tab0"_s}, u"邀请玩家"_s,
             u"您的房间还没有玩家。先到“玩家管理”添加一位吧。"_s},
        }, .ending = Command{Code::MANAGE_PLAYER, {}}};

    // Another single step, whose tap leads on to `REGISTER_PLAYER`.
    case Route::Guide::BankerMemberManage:
        return {.name = u"BankerMemberManageGuideWin"_s, .host = u"BankerMemberManageView"_s, .steps = {
            {u"member1"_s, {92, 5, Centred}, {u"tab1"_s}, u"添加玩家"_s,
             u"在这里为好友开一个账号，对方登录后就能进入您的房间。"_s},
        }, .ending = Command{Code::REGISTER_PLAYER, {}}};

    // A tour without an ending, so the tap on its fourth step just closes it. Where a step names
    // two controls, one hole covers both.
    case Route::Guide::BankerAddChildMember:
        return {.name = u"BankerAddChildMemberGuideWin"_s, .host = u"AddChildMemberWin"_s, .steps = {
            {u"member2"_s, {81, 116, Centred}, {u"txt_un"_s, u"txt_ps1"_s}, u"账号和密码"_s,
             u"玩家凭账号和密码登录。请记下来，添加后告诉对方。"_s},
            {u"member3"_s, {48, 273, Centred}, {u"txt_gg"_s}, u"信用分数"_s,
             u"这是您授予玩家的分数额度，以后可以随时调整。"_s},
            {u"member4"_s, {13, 350, Centred}, {u"txt_sbs"_s, u"txt_mbb"_s}, u"下分限额"_s,
             u"限定玩家下分的最小值和最大值，单一和串Q分开设置。"_s},
            {u"member5"_s, {28, 425, Centred}, {u"btn_ok"_s}, u"完成添加"_s,
             u"核对无误后点“添加”，新账号立刻就能登录。"_s},
        }};

    case Route::Guide::BankerAddedMember:
        return {.name = u"BankerAddedMemberGuideWin"_s, .card = GuideCard{
            u"member6"_s, {10, 243, Centred}, u"members"_s, u"玩家已就位"_s,
            u"把账号和密码告诉好友，就可以开局了。要先回到登录页，用玩家账号体验一下吗？"_s,
            {u"backToLoginBtn"_s, u"去体验"_s, LogOutToTryMember}, {u"noBackToLoginBtn"_s, u"留在这里"_s, Dismiss}}};

    // The 1 and 2 that end the last two steps are their cues. Each goes out with `GUIDE_NEXT` just
    // before its step shows, so these numbers must agree with what the host expects.
    case Route::Guide::BankerMemberSetting:
        return {.name = u"BankerMemberSettingGuideWin"_s, .host = u"BankerMemberSettingView"_s, .steps = {
            {u"memberSetting1"_s, {236, 91, Stretched}, {u"btn_ps"_s}, u"重置密码"_s,
             u"玩家忘记密码时，在这里为对方设一个新密码。"_s},
            {u"memberSetting2"_s, {344, 180, Stretched}, {u"btn_nn"_s}, u"修改昵称"_s,
             u"给玩家起个好记的昵称，在列表里一眼就能找到。"_s},
            {u"memberSetting3"_s, {395, 266, Stretched}, {u"cpn_credit"_s}, u"信用分数"_s,
             u"调整您授予这位玩家的分数额度。"_s},
            {u"memberSetting5"_s, {282, 481, Stretched}, {u"cpn_score"_s}, u"还取分数"_s,
             u"与玩家结算输赢时，点“还取”增减对方的当前分数。"_s},
            {u"memberSetting6"_s, {275, 569, Stretched}, {u"cpn_limits"_s}, u"下分限额"_s,
             u"限定这位玩家下分的最小值和最大值，单一和串Q分开设置。"_s},
            {u"memberSetting7"_s, {143, 375, Stretched}, {u"cpn_bases"_s}, u"个人基数"_s,
             u"基数决定押中后赢多少分。这里的设置只对这位玩家生效。"_s, 1},
            {u"memberSetting8"_s, {4, 512, Stretched, Bottom}, {u"cpn_account"_s}, u"记录与账号"_s,
             u"查看玩家的资料动态和输赢统计，也可以停用或删除这个账号。"_s, 2},
        }};

    // These places name no anchors and so keep the defaults, left and top: the art stays at the
    // same coordinates on every canvas.
    case Route::Guide::BankerGameSet:
        return {.name = u"BankerGameSetGuideWin"_s, .host = u"BankerGameSettingView"_s, .steps = {
            {u"gameSet1"_s, {90, 107}, {u"cb_kaiPan"_s}, u"开房与停盘"_s,
             u"打开开关，玩家才能下分；想休息时关上它，房间就会停盘。"_s},
            {u"gameSet2"_s, {17, 207}, {u"cpn_time"_s}, u"开房时间"_s,
             u"设定每周哪几天、从几点到几点开放房间。"_s},
            {u"gameSet3"_s, {17, 413}, {u"cpn_winLost"_s}, u"输赢计划"_s,
             u"设定最大赢分和最大输分，达到后房间会自动停盘。"_s},
            {u"gameSet4"_s, {18, 428}, {u"cpn_bets"_s}, u"下分设置"_s,
             u"调整每局的下分时间、分数上限，以及三种玩法的基数。"_s},
        }};

    // The second step names `tab1` and `tab3`, and the hole is the rectangle around both, so
    // whatever lies between them is lit too.
    case Route::Guide::BankerCaiWu:
        return {.name = u"BankerCaiWuGuideWin"_s, .host = u"BankerCaiWuView"_s, .steps = {
            {u"bankerCaiWu1"_s, {0, 2, Stretched}, {u"tab0"_s}, u"今日玩家"_s,
             u"今天有哪些玩家下过分、各自输赢多少，在这里一目了然。"_s},
            {u"bankerCaiWu2"_s, {106, 2, Stretched}, {u"tab1"_s, u"tab3"_s}, u"输赢统计"_s,
             u"按本周、上周或本月查看每天的输赢，点某一天可以看明细。"_s},
            {u"bankerCaiWu3"_s, {97, 2, Stretched}, {u"tab4"_s}, u"开奖记录"_s,
             u"每一局开出的三颗骰子，都能在这里查到。"_s},
            {u"bankerCaiWu4"_s, {186, 2, Stretched}, {u"tab5"_s}, u"交接记录"_s,
             u"您与玩家之间的分数往来都记在这里，方便对账。"_s},
        }};

    // The card comes first, at index 0, and yes moves on to step 1 of 6. The ending uses
    // `GUIDE_NEXT` as cues do, but with a text where the cues of the member settings are numbers,
    // so a receiver can tell them apart.
    case Route::Guide::PlayerGame:
        return {.name = u"PlayerGameGuideWin"_s, .card = GuideCard{
            u"tiYan"_s, {20, 280, Centred, Middle}, u"dice"_s, u"欢迎入座"_s,
            u"第一次玩鱼虾蟹？先花半分钟认识一下桌面，看完就能加入房间。"_s,
            {u"tiYanBtn"_s, u"开始体验"_s, StartTour}, {u"backToLoginBtn"_s, u"返回登录"_s, LogOut}},
            .host = u"PlayerGameView"_s, .steps = {
            {u"playerGame1"_s, {12, 577, Centred, Bottom}, {u"cpn_coinList"_s}, u"选择筹码"_s,
             u"先选一枚筹码。左右滑动，还有更多面额。"_s},
            {u"playerGame2"_s, {17, 348, Centred, Bottom}, {u"cpn_zone"_s}, u"点图下分"_s,
             u"看好哪个图案就点哪个，点一次下一枚筹码。长按可以撤回。"_s},
            {u"playerGame3"_s, {241, 83, Centred}, {u"cpn_diceBox"_s}, u"等待开奖"_s,
             u"请在倒计时结束前下分。骰盅揭开，开出您押的图案就赢。"_s},
            {u"playerGame4"_s, {7, 89}, {u"cpn_historyList"_s}, u"开奖记录"_s,
             u"这里是最近各局的结果。双击展开，可以看到更多。"_s},
            {u"playerGame5"_s, {7, 10, Stretched}, {u"btn_function"_s}, u"更多功能"_s,
             u"查看输赢记录、游戏规则，或是修改密码，都从这里进入。"_s},
            {u"playerGame6"_s, {88, 348, Centred, Bottom}, {u"cpn_betZone"_s}, u"试试串Q"_s,
             u"向左滑动是串Q区：押两个图案，一起开出赢得更多。祝您好运！"_s},
        }, .ending = Command{Code::GUIDE_NEXT, u"PlayerGuideEnd"_s}};
    }
    // clang-format on
    Q_UNREACHABLE();
}
