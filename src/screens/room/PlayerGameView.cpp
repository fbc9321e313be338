/*
 * Carries the player's side of a round on top of GameView, whose `_DEAL` steps it extends with the
 * betting table, the player's own figures, the history and the size of the dice box. Stakes live
 * in `m_gameNode.myBetPool`: replies and pushes change the pool, then `showStakes` hands it to the
 * screen. When a result comes, the box grows, the dice roll once it is full size, and the next
 * steps shrink it and bring the table back. Changes to the player go through `account()`, which is
 * the session's own object.
 */
#include "screens/room/PlayerGameView.h"

#include "core/Core.h"
#include "core/TrialDesk.h"
#include "core/util/NumberUtil.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/room/parts/RoomMessages.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr Milliseconds growTime = 1200ms;
constexpr Milliseconds shrinkTime = 1s;
constexpr Milliseconds betTipTime = 2s;
/// Tips lie over one another, so the older ones beyond this could not be seen anyway.
constexpr int mostBetTips = 8;

} // namespace

// `m_showsBanker` is settled here for the life of the view, which its CONSTANT property relies on.
PlayerGameView::PlayerGameView(Context &context)
    : GameView(context, u"请下分"_s)
    , m_showsBanker(account().pun.isEmpty())
{}

Player &PlayerGameView::account() const
{
    return core().session.player;
}

void PlayerGameView::openFunctions()
{
    routes().closeSpotlightGuide();
    navigator().pushView(Route::PlayerFunction());
}

void PlayerGameView::init()
{
    // The handlers are in place before anything is asked of the server, so no reply can arrive
    // unheard.
    commandInit();
    // The limits are cut to whole numbers toward zero: 10.9 and 500.5 become 10 and 500.
    if (account().ss == 1)
        m_table.setBetScope(std::numeric_limits<int>::max(), -1);
    else
        m_table.setBetScope(std::trunc(account().sbs), std::trunc(account().sbb));

    // A trial login, or a member whose flag is already set, joins at once. Otherwise `GUIDE_NEXT`
    // joins later, on "PlayerGuideEnd".
    if (core().session.loginInfo.isTrial() || core().store.isSet(StoreKey::playerGameFirst)) {
        core().serverGame.joinGame();
        return;
    }
    // A new member joins when the tour has ended.
    routes().openGuide(Route::Guide::PlayerGame);
    // While the tour runs there is no join yet, so the marquee and the history are asked for
    // separately. `onStateEntered` asks for the history again after the join.
    core().serverCommon.getMarquee();
    askForHistory();
}

void PlayerGameView::commandInit()
{
    GameView::commandInit();
    CommandChannel &channel = commandChannel();
    channel.addCommand(CommandOfGame::BET, this, &PlayerGameView::BET);
    channel.addCommand(CommandOfGame::CANCLE_BET, this, &PlayerGameView::CANCLE_BET);
    channel.addCommand(CommandOfGame::BET_POOL_INFO, this, &PlayerGameView::BET_POOL_INFO);
    channel.addCommand(CommandOfGame::RECORD_LIST, this, &PlayerGameView::RECORD_LIST);
    channel.addCommand(CommandOfComponent::GUIDE_NEXT, this, &PlayerGameView::GUIDE_NEXT);
    channel.addCommand(CommandOfComponent::PLAYER_INFO_CHANGED, this, &PlayerGameView::PLAYER_INFO_CHANGED);
    channel.addCommand(TrialDesk::limit, [this](const Command &topUp) { m_playerInfo.topUp(topUp.data.amount()); });
}

void PlayerGameView::onJoined(const Json & /*reply*/)
{
    core().session.banker.un = account().pun;
    m_playerInfo.setPlayerInfo(&account());
    m_playerInfo.setBet(0, account());
    showBases();
}

void PlayerGameView::onStateEntered()
{
    askForHistory();
}

void PlayerGameView::onResultPushed(const Json &push)
{
    // The banker's new figures are stored with the push, but handed to the top bar in
    // `GAME_RESULT_DEAL3`, after the dice and the zones have been shown.
    core().session.banker.setValue(push["bk"]);
}

void PlayerGameView::onBetSettingsChanged()
{
    m_table.setPeiLv(m_gameInfo.sp, m_gameInfo.mp, m_gameInfo.bp);
}

void PlayerGameView::onLoggedInAgain()
{
    // Betting may have ended while the connection was away; the state reply opens it again if it has not.
    m_table.setBetable(false);
    m_table.clear();
    showDefaultDiceBox();
    askForHistory();
}

void PlayerGameView::stopClips()
{
    GameView::stopClips();
    // The growth tween belongs to this class, so the base cannot stop it.
    m_growing.stop();
}

void PlayerGameView::READY_NEXT_DEAL()
{
    GameView::READY_NEXT_DEAL();
    m_playerInfo.setBet(0, account());
    showBases();
    showDiceBoxSmallEffice();
    showTable(true);
}

void PlayerGameView::GAME_BET_DEAL()
{
    // Someone who enters with little betting time left gets neither the tip nor the sound.
    if (bettingJustBegan()) {
        m_stateTip.show(u"游戏开始，请下分！"_s);
        sounds().playBetStart();
    }
    GameView::GAME_BET_DEAL();
    showBases();
    m_table.setBetable(true);
    // The pool may already hold stakes, for instance after a reconnect, which has emptied the
    // table.
    m_table.setBetPool(m_gameNode.myBetPool);
    setStopped(false);
}

void PlayerGameView::BET_OVER_DEAL()
{
    GameView::BET_OVER_DEAL();
    m_table.setBetable(false);
}

void PlayerGameView::GAME_OVER_DEAL()
{
    GameView::GAME_OVER_DEAL();
    m_history.clear();
    m_table.clear();
    // Reset before the account is handed to `m_playerInfo` on the next line, so that the old value
    // is not passed on.
    account().tr = 0;
    m_playerInfo.setPlayerInfo(&account());
    showDefaultDiceBox();
}

void PlayerGameView::GAME_RESULT_DEAL()
{
    GameView::GAME_RESULT_DEAL();
    // Closed here as well, because a view that enters during the result has not necessarily passed
    // through `BET_OVER_DEAL`.
    m_table.setBetable(false);
    // A box that is already growing or grown is left alone, so a repeated result does not start a
    // second growth and roll.
    if (m_growth == 0 && hasDice())
        showDiceBoxBigEffice();
}

void PlayerGameView::GAME_RESULT_DEAL1()
{
    GameView::GAME_RESULT_DEAL1();
    showDiceBoxSmallEffice();
}

void PlayerGameView::GAME_RESULT_DEAL2()
{
    GameView::GAME_RESULT_DEAL2();
    showTable(true);
    if (!hasDice())
        return;
    // `hasDice` has returned true by now, which is what makes dereferencing `rs` below valid.
    m_history.pushGameNode(m_gameNode);
    if (m_gameInfo.lr)
        m_table.zones()->showWinZone(*m_gameInfo.rs);
}

void PlayerGameView::GAME_RESULT_DEAL3()
{
    GameView::GAME_RESULT_DEAL3();
    m_top.setBankerInfo(&core().session.banker);
    m_playerInfo.setPlayerInfo(&account());
}

void PlayerGameView::BET(const Json &reply)
{
    // A refusal leaves both the score and the pool as they were.
    if (!reply.succeeded()) {
        showBetTip({RoomMessages::betRefusal(reply.failureCode()), true});
        m_table.betError();
        return;
    }
    // The stake leaves `g` here and returns in `CANCLE_BET`, so the two must stay in step: from
    // 500, a bet of 50 leaves 450, and cancelling that zone gives 500 again.
    account().g -= NumberUtil::roundToCents(reply["g"].amount());
    m_gameNode.pushMyBet(Bet::from(reply));
    showStakes();
}

void PlayerGameView::CANCLE_BET(const Json &reply)
{
    if (!reply.succeeded())
        return;
    const int zone = reply["a"].integer();
    // The refund is read from the pool before `cancelBet` changes it; the other way round, the
    // stakes to return would no longer be there.
    account().g += m_gameNode.myBetPool.zoneTotalGold(zone);
    m_gameNode.cancelBet(zone);
    showStakes();
    showBetTip({RoomMessages::betCancelled(zone), false});
}

void PlayerGameView::BET_POOL_INFO(const Json &push)
{
    // The push sets the pool as a whole and leaves `g` untouched.
    m_gameNode.setMyBetPool(push["pl"]);
    showStakes();
}

void PlayerGameView::RECORD_LIST(const Json &reply)
{
    m_history.setRecordList(reply["l"]);
}

void PlayerGameView::GUIDE_NEXT(const Json &step)
{
    if (step.text() == u"PlayerGuideEnd")
        core().serverGame.joinGame();
}

void PlayerGameView::PLAYER_INFO_CHANGED()
{
    m_playerInfo.setPlayerInfo(&account());
}

void PlayerGameView::showDiceBoxBigEffice()
{
    // An expanded history keeps its place: the box stays small, and the roll that waits for the
    // end of the growth is not started from here.
    if (m_history.expanded())
        return;
    showTable(false);
    growTo(1, growTime, [this] { rollDice(); });
}

void PlayerGameView::showDiceBoxSmallEffice()
{
    // A growth still under way is cut off first. The shrinking then sets out from the size
    // reached, without a jump.
    m_growing.stop();
    if (m_growth > 0)
        growTo(0, shrinkTime);
}

void PlayerGameView::showDefaultDiceBox()
{
    m_diceBox.clear();
    assign(this, m_growth, 0, &PlayerGameView::growthChanged);
    showTable(true);
}

void PlayerGameView::growTo(qreal target, Milliseconds duration, Task finished)
{
    // `from` is fixed at the start, since `m_growth` itself changes with each step. Shrinking from
    // 0.6 to 0 passes 0.3 at half time, and takes the full duration whatever the distance.
    const auto step = [this, from = m_growth, target](double progress) {
        assign(this, m_growth, std::lerp(from, target, progress), &PlayerGameView::growthChanged);
    };
    m_growing.start(duration, QEasingCurve::Linear, step, std::move(finished));
}

void PlayerGameView::askForHistory()
{
    core().serverGame.recordList(0, HistoryList1::capacity);
}

void PlayerGameView::showBases()
{
    // `Player::roomBase` marks a base the account does not set itself, so the room's applies. Each
    // of the three is chosen on its own, so an account's own `mp` can stand beside the room's
    // `sp`.
    const auto base = [](double own, double room) { return own == Player::roomBase ? room : own; };
    m_table.setPeiLv(base(account().sp, m_gameInfo.sp), base(account().mp, m_gameInfo.mp),
                     base(account().bp, m_gameInfo.bp));
}

void PlayerGameView::showStakes()
{
    m_playerInfo.setBet(m_gameNode.myBetPool.totalGlod(), account());
    m_table.setBetPool(m_gameNode.myBetPool);
}

void PlayerGameView::showBetTip(const BetTip &tip)
{
    if (tip.text.isEmpty())
        return;
    if (m_betTips.count() == mostBetTips)
        m_betTips.remove(0);
    m_betTips.append(tip);
    // All tips last equally long, so the row to remove is the first one, unless the limit has
    // already pushed this tip out. After nine quick tips eight rows are left: for tip 1, 9 - 1 = 8
    // is not below 8 and nothing happens; for tip 2, 7 is, and the first row goes.
    clock().schedule(betTipTime, [this, number = ++m_tipsShown] {
        if (m_tipsShown - number < m_betTips.count())
            m_betTips.remove(0);
    });
}
