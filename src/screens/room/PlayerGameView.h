#pragma once

#include "platform/Tween.h"
#include "screens/room/GameView.h"
#include "screens/room/parts/HistoryList1.h"
#include "screens/room/parts/PlayerInfo.h"
#include "screens/room/table/Table.h"

/// A line that answers a bet or a cancellation for two seconds.
struct BetTip
{
    Q_GADGET
    Q_PROPERTY(QString tip MEMBER text)
    Q_PROPERTY(bool refusal MEMBER refusal)

public:
    QString text;
    bool refusal = false;
};

/// The player's round screen.
class PlayerGameView final : public GameView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(Table *table READ table CONSTANT)
    Q_PROPERTY(PlayerInfo *playerInfo READ playerInfo CONSTANT)
    Q_PROPERTY(HistoryList1 *history READ history CONSTANT)
    Q_PROPERTY(RowModel *betTips READ betTips CONSTANT)
    /// From 0, with the dice box in its corner, to 1, with it grown over the table for the roll.
    Q_PROPERTY(qreal growth READ growth NOTIFY growthChanged)
    /// False while the history strip and the zones make way for the roll.
    Q_PROPERTY(bool showsTable READ showsTable NOTIFY showsTableChanged)
    /// Only an account without a banker sees the banker's figures in the top bar.
    Q_PROPERTY(bool showsBanker READ showsBanker CONSTANT)

public:
    explicit PlayerGameView(Context &context);

    Table *table() { return &m_table; }
    PlayerInfo *playerInfo() { return &m_playerInfo; }
    HistoryList1 *history() { return &m_history; }
    RowModel *betTips() { return &m_betTips; }
    qreal growth() const { return m_growth; }
    bool showsTable() const { return m_showsTable; }
    bool showsBanker() const { return m_showsBanker; }

    Q_INVOKABLE void openFunctions();

signals:
    void growthChanged();
    void showsTableChanged();

private:
    void init() override;
    void commandInit() override;
    void onJoined(const Json &reply) override;
    void onStateEntered() override;
    void onResultPushed(const Json &push) override;
    void onBetSettingsChanged() override;
    void onLoggedInAgain() override;
    void stopClips() override;

    void READY_NEXT_DEAL() override;
    void GAME_BET_DEAL() override;
    void BET_OVER_DEAL() override;
    void GAME_OVER_DEAL() override;
    void GAME_RESULT_DEAL() override;
    void GAME_RESULT_DEAL1() override;
    void GAME_RESULT_DEAL2() override;
    void GAME_RESULT_DEAL3() override;

    void BET(const Json &reply);
    void CANCLE_BET(const Json &reply);
    void BET_POOL_INFO(const Json &push);
    void RECORD_LIST(const Json &reply);
    void GUIDE_NEXT(const Json &step);
    void PLAYER_INFO_CHANGED();

    void showDiceBoxBigEffice();
    void showDiceBoxSmallEffice();
    void showDefaultDiceBox();
    void growTo(qreal target, Milliseconds duration, Task finished = {});
    void showTable(bool shown) { assign(this, m_showsTable, shown, &PlayerGameView::showsTableChanged); }

    Player &account() const;
    void askForHistory();
    void showBases();
    void showStakes();
    void showBetTip(const BetTip &tip);

    Table m_table{context(), clock()};
    PlayerInfo m_playerInfo;
    HistoryList1 m_history{clock()};
    Rows<BetTip> m_betTips;
    /// How many tips have been shown; each one's timer knows by this whether it is still there.
    int m_tipsShown = 0;
    Tween m_growing{clock()};
    qreal m_growth = 0;
    bool m_showsTable = true;
    bool m_showsBanker;
};
