/*
 * Runs the page where a banker opens or closes the room and edits its plan and its bets. On entry
 * it registers the reply handlers and fetches the plan, whose arrival starts the fetch of the
 * bets. A change goes into a working copy and to the server; success copies it to the session and
 * announces it, failure restores the copy from the session. An empty working copy means not
 * fetched yet, and keeps its dialogs shut. The fetches and the room switch have a time limit, the
 * changes have none.
 */
#include "screens/admin/BankerGameSettingView.h"

#include "core/Core.h"
#include "core/protocol/Errors.h"
#include "core/util/NumberUtil.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/admin/parts/Tell.h"
#include "screens/admin/settings/GameSettingDialogs.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace Code = CommandOfGame;

namespace {

constexpr Milliseconds replyTimeOut = 8s;
/// The failure code of the reply that stands in for one that never came.
constexpr int timedOut = 44444444;

QString appliesNextRound()
{
    return u"修改成功，将在下一局生效！"_s;
}

QString bootFailure(int failureCode)
{
    switch (failureCode) {
    case GameError::BOOT_TIME_NOT_IN_TIME:
        return u"当前时间不在设置的开房时间内！"_s;
    case GameError::BOOT_TIME_NOT_IN_WEEK_DAY:
        return u"当前日期不在设置的开房日期内！"_s;
    default:
        return u"开房发生错误！"_s;
    }
}

/// An entry that is no number must not pass for 0, which is Sunday.
int weekDay(const Json &entry)
{
    constexpr int noDay = -1;
    return entry.integer() == entry.number() ? entry.integer() : noDay;
}

void closeIfOpen(BasePopWin &dialog)
{
    if (dialog.isOnScreen())
        dialog.close();
}

} // namespace

BankerGameSettingView::BankerGameSettingView(Context &context)
    : MyBaseView(context)
    , m_timeDialog(context.make<SetGameTimeWin>())
    , m_winLostDialog(context.make<SetGameWinLostWin>())
    , m_betDialog(context.make<SetGameBetWin>())
{
    // Both dialogs edit parts of one GameTimeSet, so either of them sends the whole plan.
    connect(m_timeDialog.get(), &SetGameTimeWin::changeRequested, this, &BankerGameSettingView::sendPlan);
    connect(m_winLostDialog.get(), &SetGameWinLostWin::changeRequested, this, &BankerGameSettingView::sendPlan);
    connect(m_betDialog.get(), &SetGameBetWin::changeRequested, this, &BankerGameSettingView::sendBets);
    connect(&m_roomSwitch, &ToggleSwitchMC::changed, this, &BankerGameSettingView::onRoomSwitched);
}

// The working copy tells only whether the plan has been fetched. The texts come from the session,
// so a change still waiting for its answer does not show.
PlanTexts BankerGameSettingView::plan() const
{
    return m_workingPlan ? PlanTexts(core().session.gameTimeSet) : PlanTexts();
}

BetTexts BankerGameSettingView::bets() const
{
    return m_workingBets ? BetTexts(core().session.gameBetSet) : BetTexts();
}

void BankerGameSettingView::editTime()
{
    if (m_workingPlan)
        m_timeDialog->edit(core().session.gameTimeSet);
}

void BankerGameSettingView::editWinLost()
{
    if (m_workingPlan)
        m_winLostDialog->edit(core().session.gameTimeSet);
}

void BankerGameSettingView::editBets()
{
    if (m_workingBets)
        m_betDialog->edit(*m_workingBets);
}

void BankerGameSettingView::initialize()
{
    guideOnce(StoreKey::bankerGameSettingFirst, Route::Guide::BankerGameSet);
}

void BankerGameSettingView::EFFECT_END()
{
    // The handlers are in place before the first request goes out, so that its reply finds one.
    commandChannel().addCommand(Code::SET_GAME, this, &BankerGameSettingView::SET_GAME);
    commandChannel().addCommand(Code::SET_BET, this, &BankerGameSettingView::SET_BET);
    addTimedCommand(Code::BOOT_GAME, &BankerGameSettingView::BOOT_GAME);
    addTimedCommand(Code::STOP_GAME, &BankerGameSettingView::STOP_GAME);
    addTimedCommand(Code::GET_GAME_SET, &BankerGameSettingView::GET_GAME_SET);
    addTimedCommand(Code::GET_BET_SET, &BankerGameSettingView::GET_BET_SET);

    startTimeOut(Code::GET_GAME_SET);
    core().serverGame.get_game_set();
    routes().markBottomBar(Route::BarEntry::Settings);
}

void BankerGameSettingView::onRemoved()
{
    closeIfOpen(*m_timeDialog);
    closeIfOpen(*m_winLostDialog);
    closeIfOpen(*m_betDialog);
}

// Wraps a handler so that a reply with data ends the wait for its code first. A reply without data
// is dropped and the wait goes on.
void BankerGameSettingView::addTimedCommand(int code, ReplyHandler handler)
{
    commandChannel().addCommand(code, [this, handler](const Command &command) {
        if (!command.data.exists())
            return;
        m_timeOuts.erase(command.code);
        (this->*handler)(command.data);
    });
}

void BankerGameSettingView::startTimeOut(int code)
{
    // try_emplace finds the code's timer or makes it. When the 8 s are over, a failed reply is fed
    // through the same channel, so a handler treats silence like any other failure: BOOT_GAME, for
    // one, leaves the room closed and tells of an error.
    m_timeOuts.try_emplace(code, clock()).first->second.start(replyTimeOut, [this, code] {
        commandChannel().receiveCommand({code, QJsonObject{{"f", timedOut}}});
    });
}

void BankerGameSettingView::onRoomSwitched()
{
    if (m_roomSwitch.selected() == m_roomOpen)
        return;
    // The switch shows what the server has confirmed, not the wish: flipped from closed to open,
    // it goes back to closed until BOOT_GAME succeeds. If setting it back signals a change, the
    // check above finds both sides equal and sends nothing.
    m_roomSwitch.setSelected(m_roomOpen);
    if (m_roomOpen) {
        startTimeOut(Code::STOP_GAME);
        core().serverGame.stopGame();
    } else {
        startTimeOut(Code::BOOT_GAME);
        core().serverGame.bootGame();
    }
}

void BankerGameSettingView::setRoomOpen(bool open)
{
    // Set before the switch, so that a change signalled by setSelected finds the two equal. The
    // other way round it would pass for a flip by the user and send a request.
    m_roomOpen = open;
    m_roomSwitch.setSelected(open);
}

void BankerGameSettingView::sendPlan(const GameTimeSet &plan)
{
    // The session keeps the last confirmed plan until SET_GAME brings the answer.
    m_workingPlan = plan;
    core().serverGame.setGame(plan);
}

void BankerGameSettingView::sendBets(const GameBetSet &bets)
{
    m_workingBets = bets;
    core().serverGame.setBet(bets);
}

void BankerGameSettingView::GET_GAME_SET(const Json &reply)
{
    if (!reply.succeeded())
        return tellAndLeave(u"未能获取时间设置！"_s);

    // Fills the session and the working copy alike, so that a change refused later has a plan to
    // go back to.
    m_workingPlan = core().session.gameTimeSet = {
        .st = reply["st"].integer(),
        .et = reply["et"].integer(),
        .lw = reply["lw"].list(weekDay).value_or(QList<int>()),
        .mw = reply["mw"].amount(),
        .ml = reply["ml"].amount(),
    };
    setRoomOpen(reply["bs"].isTruthy());
    emit planChanged();

    // Asked for only after a good plan; a failed one has returned above.
    startTimeOut(Code::GET_BET_SET);
    core().serverGame.getBetSet();
}

void BankerGameSettingView::GET_BET_SET(const Json &reply)
{
    if (!reply.succeeded())
        return tellAndLeave(u"未能获取下分设置！"_s);

    // Rounded on arrival, so that the texts and the dialog start from the same amounts.
    const auto rounded = [&reply](const char *key) { return NumberUtil::roundToCents(reply[key].amount()); };
    m_workingBets = core().session.gameBetSet = {
        .bt = NumberUtil::toInt(rounded("bt")),
        .mpg = rounded("mpg"),
        .mb = rounded("mb"),
        .sp = rounded("sp"),
        .mp = rounded("mp"),
        .bp = rounded("bp"),
    };
    emit betsChanged();
}

void BankerGameSettingView::BOOT_GAME(const Json &reply)
{
    // A refusal and a time-out both leave the room shown as closed.
    setRoomOpen(reply.succeeded());
    tell(context(), reply.succeeded() ? appliesNextRound() : bootFailure(reply.failureCode()));
}

void BankerGameSettingView::STOP_GAME(const Json &reply)
{
    // The reverse of BOOT_GAME: a stop that failed or went unanswered leaves the room shown as
    // open.
    setRoomOpen(!reply.succeeded());
    tell(context(), reply.succeeded() ? appliesNextRound() : u"停盘失败！"_s);
}

void BankerGameSettingView::SET_GAME(const Json &reply)
{
    if (!m_workingPlan) // The answer to an earlier visit's change; the fetch will bring its outcome.
        return;
    // The dialog stays open on a failure, so the entry can be corrected and sent again.
    if (!reply.succeeded()) {
        m_workingPlan = core().session.gameTimeSet;
        tell(context(), u"设置错误！"_s);
        return;
    }
    closeIfOpen(*m_timeDialog);
    closeIfOpen(*m_winLostDialog);
    core().session.gameTimeSet = *m_workingPlan;
    emit planChanged();
}

void BankerGameSettingView::SET_BET(const Json &reply)
{
    // As in SET_GAME, nothing has been fetched in this visit, so there is no change to confirm.
    if (!m_workingBets)
        return;
    if (!reply.succeeded()) {
        m_workingBets = core().session.gameBetSet;
        tell(context(), u"设置错误！"_s);
        return;
    }
    closeIfOpen(*m_betDialog);
    core().session.gameBetSet = *m_workingBets;
    emit betsChanged();
    tell(context(), appliesNextRound());
}

void BankerGameSettingView::tellAndLeave(const QString &text)
{
    MessageBox *box = tell(context(), text);
    // The user may have left the page while the box was up; OK must not then push a view over the
    // one they went to.
    box->on(MessageBox::Answer::OK, this, [this] {
        if (isOnScreen())
            navigator().pushView(Route::BankerFunction{});
    });
}
