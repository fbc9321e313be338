/*
 * Runs the banker's side of a round on top of GameView, which drives the states and calls the
 * overrides here. Pushes about the pool feed the zone board and the total stake, while leaders and
 * player lists feed the other labels. The dice go through a relay: a result starts m_cupShake, its
 * end rolls the dice box, and the box's diceEndedResult fills m_diceShow. tableClear wipes a
 * round's figures at the next round, at a stop and after a new login.
 */
#include "screens/room/BankerGameView.h"

#include "core/Core.h"
#include "core/util/NumberUtil.h"
#include "kit/popups/MessageBox.h"
#include "kit/stage/ViewNavigator.h"
#include "platform/Device.h"
#include "screens/room/RoomLists.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// The cup shakes when it does for the players, whose dice box grows first.
constexpr Milliseconds cupShakeDelay = 1200ms;

/// A zone's pool as its label shows it.
QString numString(double total)
{
    // Exactly 100000 is still written in full, while 123456 becomes 12.3456 and is cut to 12
    // before the "万". Fractions are cut, not rounded, and a pool of 0 gives an empty label.
    constexpr double longestInFull = 100'000;
    constexpr double wan = 10'000;
    if (total > longestInFull)
        return NumberUtil::decimalText(std::trunc(total / wan)) + u"万"_s;
    return total > 0 ? NumberUtil::decimalText(std::trunc(total)) : QString();
}

QString nameOf(const std::optional<RoundLeader> &leader)
{
    // Without a leader the name is empty, which also keeps openWinners or openLosers from opening
    // a list.
    if (!leader)
        return {};
    return leader->nn.isEmpty() ? leader->un : leader->nn;
}

} // namespace

BankerGameView::BankerGameView(Context &context)
    : GameView(context, u"下分中"_s)
    , m_offersLists(!core().session.loginInfo.isTrial())
{
    connect(&m_diceBox, &DiceBox::diceEndedResult, this,
            [this] { m_diceShow.show(m_gameInfo.rs.value_or(QList<int>())); });
}

void BankerGameView::initialize()
{
    GameView::initialize();
    core().platform.device.keepScreenAwake(true);
    routes().markBottomBar(Route::BarEntry::Room);
}

void BankerGameView::onRemoved()
{
    core().platform.device.keepScreenAwake(false);
    GameView::onRemoved();
}

void BankerGameView::init()
{
    // Handlers go in before the requests they answer. The member count is asked for ahead of
    // joining, so that its reply can set m_isGuideShow before onStateEntered decides on the
    // prompt.
    commandInit();
    core().serverMember.childPlayerCount();
    core().serverGame.joinGame();
}

void BankerGameView::commandInit()
{
    GameView::commandInit();
    commandChannel().addCommand(CommandOfGame::BET_POOL_INFO, this, &BankerGameView::BET_POOL_INFO);
    commandChannel().addCommand(CommandOfGame::JOIN_GAME_PLAYERS, this, &BankerGameView::JOIN_GAME_PLAYERS);
    commandChannel().addCommand(CommandOfMember::CHILD_PLAYER_COUNT, this, &BankerGameView::CHILD_PLAYER_COUNT);
}

void BankerGameView::openPlayers()
{
    openList(viewOf<BankerOnlineMemberView>());
}

void BankerGameView::openWinners()
{
    if (!m_bestWinner.isEmpty())
        openList(viewOf<BankerYingKuiPaiXingView>(BankerYingKuiPaiXingView::Winners));
}

void BankerGameView::openLosers()
{
    if (!m_worstLoser.isEmpty())
        openList(viewOf<BankerYingKuiPaiXingView>(BankerYingKuiPaiXingView::Losers));
}

void BankerGameView::openList(ViewMaker list)
{
    if (!m_offersLists)
        return;
    // The room is left on the server and its clips are stopped before the list covers the view.
    clear();
    navigator().pushView(std::move(list));
}

void BankerGameView::onJoined(const Json &reply)
{
    takeLeaders(reply);
    // The logged-in account is the banker here, so the player record, just filled from the reply,
    // supplies the name.
    core().session.banker.un = core().session.player.un;
}

void BankerGameView::onStateEntered()
{
    showWinLostRank();
    if (stopped() && !m_isGuideShow)
        offerToOpenRoom();
    core().serverGame.joinGamePlayers();
}

void BankerGameView::offerToOpenRoom()
{
    auto *box = MessageBox::show(context(), MessageBox::Type::YESNO, u"提示"_s, u"当前是停盘状态，是否去设置开盘"_s);
    box->on(MessageBox::Answer::Yes, this, [this] {
        // The answer may come after another view has covered this one, and replacing would then
        // hit the wrong view.
        if (isOnScreen())
            navigator().replaceView(routes().resolve(Route::BankerGameSetting()));
    });
}

void BankerGameView::onResultPushed(const Json &push)
{
    // The leaders are stored but not yet shown; their names would otherwise appear ahead of the
    // dice. GAME_RESULT_DEAL3 shows them together with the total.
    takeLeaders(push);
    core().session.banker.setValue(push["me"]);
}

void BankerGameView::onLoggedInAgain()
{
    m_diceBox.clear();
    tableClear();
}

void BankerGameView::READY_NEXT(const Json &push)
{
    core().serverGame.joinGamePlayers();
    GameView::READY_NEXT(push);
}

void BankerGameView::GET_MARQUEE(const Json &reply)
{
    // A notice already running is kept; a reply counts only while the text is empty.
    if (m_marquee.broadCastText().isEmpty())
        GameView::GET_MARQUEE(reply);
}

void BankerGameView::LOGIN_SUCCESS()
{
    GameView::LOGIN_SUCCESS();
    core().serverGame.joinGamePlayers();
}

void BankerGameView::BET_POOL_INFO(const Json &push)
{
    m_gameNode.setTotalBetPool(push["pl"]);
    showPool(m_gameNode.totalBetPool);
}

void BankerGameView::JOIN_GAME_PLAYERS(const Json &reply)
{
    // The key pl holds the list of players in this reply, but the stakes in BET_POOL_INFO.
    assign(this, m_playerCount, static_cast<int>(reply["pl"].items().size()), &BankerGameView::factsChanged);
}

void BankerGameView::CHILD_PLAYER_COUNT(const Command &reply)
{
    if (reply.data["c"].amount() != 0)
        return;
    m_isGuideShow = true;
    routes().openGuide(Route::Guide::BankerGame);
}

void BankerGameView::READY_NEXT_DEAL()
{
    GameView::READY_NEXT_DEAL();
    tableClear();
    // A shake still waiting from the last result would otherwise roll the dice in the new round.
    m_cupShake.stop();
}

void BankerGameView::GAME_BET_DEAL()
{
    GameView::GAME_BET_DEAL();
    // One who enters with six seconds or less of betting left gets no announcement.
    if (bettingJustBegan())
        m_stateTip.show(u"游戏开始，玩家下分中！"_s);
    showPool(m_gameNode.totalBetPool);
    m_zones.hideBetZone();
}

void BankerGameView::GAME_OVER_DEAL()
{
    GameView::GAME_OVER_DEAL();
    // The banker's tr is reset first, so that the top bar is handed the cleared record.
    core().session.banker.tr = 0;
    m_top.setBankerInfo(&core().session.banker);
    tableClear();
}

void BankerGameView::GAME_RESULT_DEAL()
{
    GameView::GAME_RESULT_DEAL();
    // The base's roll step lasts 6 s from here, so after the delay of 1.2 s the dice box has 4.8 s
    // before the next step.
    if (hasDice())
        m_cupShake.start(cupShakeDelay, [this] { rollDice(); });
}

void BankerGameView::GAME_RESULT_DEAL2()
{
    GameView::GAME_RESULT_DEAL2();
    // hasDice guards the dereference of rs, which is absent when the push brought no dice.
    if (hasDice())
        m_zones.showWinZone(*m_gameInfo.rs);
}

void BankerGameView::GAME_RESULT_DEAL3()
{
    GameView::GAME_RESULT_DEAL3();
    // A result without zone results has no total, and the labels then stay as they are.
    if (const auto total = roundTotal()) {
        m_winLost = *total;
        m_top.setBankerInfo(&core().session.banker);
        showWinLostRank();
    }
}

void BankerGameView::takeLeaders(const Json &reply)
{
    m_gameInfo.mwp = RoundLeader::from(reply["mwp"]);
    m_gameInfo.mlp = RoundLeader::from(reply["mlp"]);
}

void BankerGameView::showWinLostRank()
{
    m_bestWinner = nameOf(m_gameInfo.mwp);
    m_worstLoser = nameOf(m_gameInfo.mlp);
    emit factsChanged();
}

void BankerGameView::showPool(const BetPool &pool)
{
    m_zones.showAmounts(pool, numString);
    assign(this, m_betGold, NumberUtil::qianWeiNumber(pool.totalGlod()), &BankerGameView::factsChanged);
}

void BankerGameView::tableClear()
{
    showPool({});
    assign(this, m_winLost, {}, &BankerGameView::factsChanged);
    m_zones.hideBetZone();
    m_diceShow.clear();
}
