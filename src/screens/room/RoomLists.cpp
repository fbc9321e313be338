/*
 * Fills two lists of a room's players from the server's replies. Both views register their
 * handlers in `EFFECT_END` and only then send their requests, so that no reply is missed. The
 * ranking view orders its rows itself and asks again when the tab changes.
 */
#include "screens/room/RoomLists.h"

#include "core/Core.h"
#include "core/util/NumberUtil.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

QString RoomMemberRow::usable() const
{
    return NumberUtil::qianWeiNumber(player.ug);
}

QString RoomMemberRow::amount() const
{
    return NumberUtil::decimalText(result());
}

double RoomMemberRow::result() const
{
    // Not-a-number has no place in an order.
    return std::isnan(player.bg) ? 0 : player.bg;
}

BankerOnlineMemberView::BankerOnlineMemberView(Context &context)
    : MyBaseView(context)
{}

void BankerOnlineMemberView::EFFECT_END()
{
    commandChannel().addCommand(CommandOfGame::JOIN_GAME_PLAYERS, this, &BankerOnlineMemberView::JOIN_GAME_PLAYERS);
    core().serverGame.joinGamePlayers();
}

void BankerOnlineMemberView::JOIN_GAME_PLAYERS(const Json &reply)
{
    // A reply without a list empties the rows, whereas `showRanking` keeps the old ones.
    m_players.set(reply["pl"].list(&RoomMemberRow::from).value_or(QList<RoomMemberRow>()));
}

BankerYingKuiPaiXingView::BankerYingKuiPaiXingView(Context &context, Type type)
    : MyBaseView(context)
    , m_type(type)
{}

QString BankerYingKuiPaiXingView::amountHeader() const
{
    return m_type == Winners ? u"赢分额"_s : u"输分额"_s;
}

QString BankerYingKuiPaiXingView::memberCount() const
{
    return u"在线人数："_s + QString::number(m_memberCount);
}

void BankerYingKuiPaiXingView::chooseTab(int index)
{
    // Any index other than `Losers` counts as `Winners`.
    const Type chosen = index == Losers ? Losers : Winners;
    if (chosen == m_type)
        return;
    assign(this, m_type, chosen, &BankerYingKuiPaiXingView::typeChanged);
    // Before `EFFECT_END` no handler is registered; it will ask for whichever type is chosen by
    // then.
    if (m_listening)
        askForRanking();
}

void BankerYingKuiPaiXingView::EFFECT_END()
{
    using Self = BankerYingKuiPaiXingView;
    commandChannel().addCommand(CommandOfGame::THIS_WIN_PLAYER_LIST, this, &Self::showRanking);
    commandChannel().addCommand(CommandOfGame::THIS_LOST_PLAYER_LIST, this, &Self::showRanking);
    commandChannel().addCommand(CommandOfGame::JOIN_GAME_PLAYERS, this, &Self::JOIN_GAME_PLAYERS);
    m_listening = true;
    askForRanking();
    core().serverGame.joinGamePlayers();
    routes().markBottomBar(Route::BarEntry::None);
}

void BankerYingKuiPaiXingView::askForRanking()
{
    if (m_type == Winners)
        core().serverGame.thisWinPlayerList();
    else
        core().serverGame.thisLostPlayerList();
}

void BankerYingKuiPaiXingView::showRanking(const Json &reply)
{
    auto rows = reply["pl"].list(&RoomMemberRow::from);
    if (!rows)
        return;
    // The sort is ascending, so winners are negated: 30 and 120 become -30 and -120, and 120
    // leads. Losses are negative already, so -80 comes before -20. Equal results keep the server's
    // order.
    const double direction = m_type == Winners ? -1 : 1;
    std::ranges::stable_sort(*rows, {}, [direction](const RoomMemberRow &row) { return direction * row.result(); });
    m_players.set(std::move(*rows));
}

void BankerYingKuiPaiXingView::JOIN_GAME_PLAYERS(const Json &reply)
{
    // Only the length of the list is used here; the ranking's rows come from the other two
    // replies.
    assign(this, m_memberCount, reply["pl"].items().size(), &BankerYingKuiPaiXingView::memberCountChanged);
}
