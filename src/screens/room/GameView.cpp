/*
 * Drives a room's round for the screens built on it: it joins the room, follows the server's
 * states and times the steps of a result. Entry runs from initialize to init, then through the
 * replies JOIN_GAME and GET_GAME_STATE, which fill m_gameInfo. Pushes of a new state pass through
 * enterState and showState to the matching DEAL method, except a live result, which GAME_RESULT
 * handles itself. m_resultStep holds the one pending step of the result chain, so stopping it
 * breaks the chain off.
 */
#include "screens/room/GameView.h"

#include "core/Core.h"
#include "core/model/Vocabulary.h"
#include "core/util/NumberUtil.h"
#include "core/util/StringUtil.h"
#include "kit/popups/MessageBox.h"
#include "screens/room/parts/RoomMessages.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr Milliseconds entryDelay = 500ms;
// Betting with no more time left than this is not announced as having just begun.
constexpr Milliseconds shortestAnnouncedBetting = 6s;

// The result chain: how long each step lasts.
constexpr Milliseconds rollTime = 6s;
constexpr Milliseconds rollEndTime = 1s;
constexpr Milliseconds winningZonesTime = 3s;
// This is how long the tip with the total stays up; no further step follows it.
constexpr Milliseconds totalTime = 3s;
/// With less of the result left than this, one who enters sees nothing of it.
constexpr Milliseconds shortestReplay = 1s;

} // namespace

GameView::GameView(Context &context, QString bettingWord)
    : MyBaseView(context)
    , m_gameNode(core().newGameNode())
    , m_bettingWord(std::move(bettingWord))
{
    // loadDice keeps the last dice in the session, which outlives the view, so a newly opened room
    // starts from them.
    if (const QList<int> &lastDice = core().session.touZiMian; !lastDice.isEmpty()) {
        m_diceBox.setDiceArr(lastDice);
        m_diceBox.clear();
    }
    // The rolling sound is cut off by the handle that rollDice kept, at the moment the box signals
    // its ding.
    connect(&m_diceBox, &DiceBox::playDing, this, [this] {
        sounds().stop(m_rollSound);
        sounds().playDing();
    });
}

void GameView::initialize()
{
    clock().schedule(entryDelay, [this] { init(); });
}

void GameView::onRemoved()
{
    clear();
    sounds().stop(m_rollSound);
}

void GameView::clear()
{
    core().serverGame.leftGame();
    stopClips();
}

void GameView::stopClips()
{
    m_resultStep.stop();
    m_diceBox.stopAll();
    sounds().stopDida();
}

void GameView::commandInit()
{
    CommandChannel &channel = commandChannel();
    channel.addCommand(CommandOfGame::JOIN_GAME, this, &GameView::JOIN_GAME);
    channel.addCommand(CommandOfGame::GET_GAME_STATE, this, &GameView::GET_GAME_STATE);
    channel.addCommand(CommandOfGame::READY_NEXT, this, &GameView::READY_NEXT);
    channel.addCommand(CommandOfGame::GAME_BET, this, &GameView::GAME_BET);
    channel.addCommand(CommandOfGame::BET_OVER, this, &GameView::BET_OVER);
    channel.addCommand(CommandOfGame::GAME_RESULT, this, &GameView::GAME_RESULT);
    channel.addCommand(CommandOfGame::GAME_OVER, this, &GameView::GAME_OVER);
    channel.addCommand(CommandOfGame::GAME_BOOT_CHANGE_TIP, this, &GameView::GAME_BOOT_CHANGE_TIP);
    channel.addCommand(CommandOfGame::UPDATE_BET_TIP, this, &GameView::UPDATE_BET_TIP);
    channel.addCommand(CommandOfCommon::UPDATE_MARQUEE_TIP, this, &GameView::UPDATE_MARQUEE_TIP);
    channel.addCommand(CommandOfCommon::GET_MARQUEE, this, &GameView::GET_MARQUEE);
    channel.addCommand(CommandOfComponent::LOGIN_SUCCESS, this, &GameView::LOGIN_SUCCESS);
}

void GameView::JOIN_GAME(const Json &reply)
{
    // A refused join changes nothing and asks for no state, so the entry ends here.
    if (!reply.succeeded())
        return;
    Session &session = core().session;
    session.player.setValue(reply["me"]);
    session.banker.setValue(reply["bk"]);
    m_gameInfo.setValue(reply["gi"]);
    // The hook runs after both accounts are filled, because an override may copy from one to the
    // other, and before the top bar is given the banker, so that it gets the amended record.
    onJoined(reply);
    m_top.setBankerInfo(&session.banker);
    core().serverGame.getGameState();
}

void GameView::GET_GAME_STATE(const Json &reply)
{
    m_gameInfo.setValue(reply);
    labelRound();
    showState();
    // showState may already have set the stopped flag from the state, but the room's bs has the
    // last word. It must be settled before onStateEntered, where an override asks whether the room
    // is stopped.
    setStopped(m_gameInfo.bs == 0);
    onStateEntered();

    if (core().session.loginInfo.isTrial())
        m_marquee.setBroadCastText(RoomMessages::trialNotice());
    else
        core().serverCommon.getMarquee();
}

void GameView::READY_NEXT(const Json &push)
{
    enterState(GameState::READY_NEXT, push, {"nt", "n", "st"});
}

void GameView::GAME_BET(const Json &push)
{
    enterState(GameState::GAME_BET, push, {"nt"});
}

void GameView::BET_OVER(const Json &push)
{
    // No key is taken from this push, so the time left over from betting has to be cleared by
    // hand.
    m_gameInfo.nt = 0;
    enterState(GameState::BET_OVER, push, {});
}

void GameView::GAME_OVER(const Json &push)
{
    enterState(GameState::GAME_OVER, push, {"nt"});
}

void GameView::GAME_RESULT(const Json &push)
{
    // What the push lacks is absent, not left over from the round before.
    m_gameInfo.s = GameState::GAME_RESULT;
    m_gameInfo.nt = push["nt"].integer();
    m_gameInfo.rs = push["rs"].list(&Json::integer);
    m_gameInfo.rn = push["rn"].list(&Json::integer);
    m_gameInfo.lr = push["lr"].list(&ZoneResult::from);
    core().session.player.setValue(push["me"]);
    onResultPushed(push);
    showPhase(m_gameInfo.s);
    // A live result starts the chain at its first step, whereas showState would pick a step by the
    // time left.
    GAME_RESULT_DEAL();
}

void GameView::GAME_BOOT_CHANGE_TIP(const Json &push)
{
    const bool opened = push["bs"].isTruthy();
    m_stateTip.show(RoomMessages::bootChange(opened, push["id"].integer()));
    // Opening just lifts the stop, and the table waits for the next state; closing clears it at
    // once.
    if (opened)
        setStopped(false);
    else
        GAME_OVER_DEAL();
}

void GameView::UPDATE_BET_TIP(const Json &push)
{
    // The message is worded from the settings held so far and those pushed, so it must be made
    // before setValue overwrites the former. An empty message means that nothing is taken over.
    const QString message = RoomMessages::betSettingsChange(m_gameInfo, push);
    if (message.isEmpty())
        return;
    m_gameInfo.setValue(push);
    m_diceBox.setBetTime(m_gameInfo.bt);
    onBetSettingsChanged();
    MessageBox::show(context(), MessageBox::Type::OK, u"更新"_s, message);
}

void GameView::UPDATE_MARQUEE_TIP(const Json &push)
{
    // The push carries no text to show; it leads to a fresh request when wt is 0.
    if (push["wt"].number() == 0)
        core().serverCommon.getMarquee();
}

void GameView::GET_MARQUEE(const Json &reply)
{
    if (const QString notice = reply["ct"].text(); !notice.isEmpty())
        m_marquee.setBroadCastText(notice);
}

void GameView::LOGIN_SUCCESS()
{
    // A new login starts the room over: running clips stop and the round's data is dropped before
    // joinGame, whose reply goes through the entry path again.
    stopClips();
    m_gameInfo = {};
    m_gameNode = core().newGameNode();
    showPhase(m_gameInfo.s);
    onLoggedInAgain();
    core().serverGame.joinGame();
}

void GameView::enterState(int state, const Json &push, std::initializer_list<const char *> keys)
{
    QJsonObject taken;
    // Only the listed keys reach m_gameInfo, so other fields in a push cannot alter the round. A
    // betting push, for example, passes on nt but not n.
    for (const char *key : keys)
        taken.insert(QLatin1StringView(key), push[key].value());
    m_gameInfo.setValue(taken);
    m_gameInfo.s = state;
    showState();
}

void GameView::showState()
{
    showPhase(m_gameInfo.s);
    switch (m_gameInfo.s) {
    case GameState::GAME_STOP:
    case GameState::GAME_OVER:
        return GAME_OVER_DEAL();
    case GameState::READY_NEXT:
        return READY_NEXT_DEAL();
    case GameState::GAME_BET:
        return GAME_BET_DEAL();
    case GameState::BET_OVER:
        // The end of betting is played once; a repeated state finds m_betStop set and stays silent
        // until GAME_BET_DEAL clears it.
        if (!std::exchange(m_betStop, true))
            BET_OVER_DEAL();
        break;
    case GameState::GAME_RESULT:
        return replayResult();
    default:
        break;
    }
}

void GameView::replayResult()
{
    // The later steps do not load the dice themselves, so this comes before the choice of step.
    loadDice();
    const Milliseconds left(m_gameInfo.nt);
    // One who enters late joins the chain where the time left fits: 6500 ms starts with the roll,
    // 4000 ms with the winning zones, 2000 ms with the total, and 500 ms shows nothing.
    if (left >= rollTime)
        GAME_RESULT_DEAL();
    else if (left >= winningZonesTime)
        GAME_RESULT_DEAL2();
    else if (left >= shortestReplay)
        GAME_RESULT_DEAL3();
}

void GameView::READY_NEXT_DEAL()
{
    // labelRound writes into m_gameNode, so the new node has to come first or the labels would be
    // lost with the old one.
    m_gameNode = core().newGameNode();
    labelRound();
    m_diceBox.clear();
    // A step still pending from the last result would otherwise show its zones or total in the new
    // round.
    m_resultStep.stop();
    sounds().stopDida();
    sounds().stop(m_rollSound);
    setStopped(false);
}

void GameView::GAME_BET_DEAL()
{
    m_diceBox.setBetTime(m_gameInfo.bt);
    // The count runs from the time left, not from the full betting time, so a late entrant sees
    // the right remainder.
    m_diceBox.startCount(m_gameInfo.nt);
    sounds().playDida();
    m_betStop = false;
}

void GameView::BET_OVER_DEAL()
{
    m_stateTip.show(u"下分结束！"_s);
    sounds().stopDida();
    sounds().playBetStop();
    sounds().playBetTimeOver();
    m_diceBox.TimeCountStop();
}

void GameView::GAME_OVER_DEAL()
{
    setStopped(true);
    // The phase is named outright because GAME_BOOT_CHANGE_TIP comes here without changing
    // m_gameInfo.s.
    showPhase(GameState::GAME_OVER);
    m_diceBox.clear();
    sounds().stopDida();
}

void GameView::GAME_RESULT_DEAL()
{
    loadDice();
    sounds().stopDida();
    // Counted from here, GAME_RESULT_DEAL1 follows after 6 s, GAME_RESULT_DEAL2 after 7 s and
    // GAME_RESULT_DEAL3 after 10 s.
    m_resultStep.start(rollTime, [this] { GAME_RESULT_DEAL1(); });
}

void GameView::GAME_RESULT_DEAL1()
{
    m_resultStep.start(rollEndTime, [this] { GAME_RESULT_DEAL2(); });
}

void GameView::GAME_RESULT_DEAL2()
{
    // The round's node learns the dice at this step and not before, when the roll is over.
    m_gameNode.diceResult.dices = m_gameInfo.rs;
    m_resultStep.start(winningZonesTime, [this] { GAME_RESULT_DEAL3(); });
}

void GameView::GAME_RESULT_DEAL3()
{
    if (const auto total = roundTotal())
        m_stateTip.show(StringUtil::substitute(u"本局总输赢: {0}"_s, {*total}), totalTime);
}

bool GameView::bettingJustBegan() const
{
    return Milliseconds(m_gameInfo.nt) > shortestAnnouncedBetting;
}

std::optional<QString> GameView::roundTotal() const
{
    // Absent zone results give no total, while an empty list gives a total of 0. Zones of 50, -20
    // and 10 add up to 40.
    if (!m_gameInfo.lr)
        return std::nullopt;
    double sum = 0;
    for (const ZoneResult &zone : *m_gameInfo.lr)
        sum += zone.rt;
    return NumberUtil::qianWeiNumberZF(sum);
}

void GameView::rollDice()
{
    m_diceBox.playDice();
    // A roll still sounding is stopped before its handle is overwritten, or it could no longer be
    // stopped.
    sounds().stop(m_rollSound);
    m_rollSound = sounds().playTouZiGun();
}

void GameView::labelRound()
{
    // The node points at the session's banker and holds no copy, so later changes to that record
    // show through it.
    m_gameNode.banker = &core().session.banker;
    m_gameNode.inning = m_gameInfo.n;
    m_gameNode.time = m_gameInfo.st;
    m_top.setInning(m_gameInfo.n);
}

void GameView::loadDice()
{
    // Without dice the session and the box keep those of the round before.
    if (!hasDice())
        return;
    core().session.touZiMian = *m_gameInfo.rs;
    m_diceBox.setDiceArr(*m_gameInfo.rs);
    m_diceBox.setDongHuaArr(m_gameInfo.rn.value_or(QList<int>()));
}

void GameView::showPhase(int state)
{
    // The word for betting depends on the screen and comes from the constructor; the other phases
    // share theirs.
    const QString word = state == GameState::GAME_BET ? m_bettingWord : RoomMessages::phaseWord(state);
    assign(this, m_phaseWord, word, &GameView::phaseWordChanged);
}
