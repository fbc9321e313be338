#pragma once

#include "screens/room/GameView.h"
#include "screens/room/parts/DiceShow.h"
#include "screens/room/table/ZoneBoard.h"

/// The banker's round screen: the room's pools, the result, and who is there.
class BankerGameView final : public GameView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(ZoneBoard *zones READ zones CONSTANT)
    Q_PROPERTY(DiceShow *diceShow READ diceShow CONSTANT)
    /// The room's total stake in this round.
    Q_PROPERTY(QString betGold READ betGold NOTIFY factsChanged)
    /// The banker's result of this round, once it is known.
    Q_PROPERTY(QString winLost READ winLost NOTIFY factsChanged)
    Q_PROPERTY(int playerCount READ playerCount NOTIFY factsChanged)
    Q_PROPERTY(QString bestWinner READ bestWinner NOTIFY factsChanged)
    Q_PROPERTY(QString worstLoser READ worstLoser NOTIFY factsChanged)
    /// Whether the count and the two names lead to their lists, which the trial does not have.
    Q_PROPERTY(bool offersLists READ offersLists CONSTANT)

public:
    explicit BankerGameView(Context &context);

    ZoneBoard *zones() { return &m_zones; }
    DiceShow *diceShow() { return &m_diceShow; }
    QString betGold() const { return m_betGold; }
    QString winLost() const { return m_winLost; }
    int playerCount() const { return m_playerCount; }
    QString bestWinner() const { return m_bestWinner; }
    QString worstLoser() const { return m_worstLoser; }
    bool offersLists() const { return m_offersLists; }

    Q_INVOKABLE void openPlayers();
    Q_INVOKABLE void openWinners();
    Q_INVOKABLE void openLosers();

signals:
    void factsChanged();

private:
    void initialize() override;
    void onRemoved() override;
    void init() override;
    void commandInit() override;
    void onJoined(const Json &reply) override;
    void onStateEntered() override;
    void onResultPushed(const Json &push) override;
    void onLoggedInAgain() override;

    void READY_NEXT(const Json &push) override;
    void GET_MARQUEE(const Json &reply) override;
    void LOGIN_SUCCESS() override;
    void BET_POOL_INFO(const Json &push);
    void JOIN_GAME_PLAYERS(const Json &reply);
    void CHILD_PLAYER_COUNT(const Command &reply);

    void READY_NEXT_DEAL() override;
    void GAME_BET_DEAL() override;
    void GAME_OVER_DEAL() override;
    void GAME_RESULT_DEAL() override;
    void GAME_RESULT_DEAL2() override;
    void GAME_RESULT_DEAL3() override;

    void takeLeaders(const Json &reply);
    void showWinLostRank();
    void showPool(const BetPool &pool);
    void tableClear();
    void offerToOpenRoom();
    void openList(ViewMaker list);

    ZoneBoard m_zones{clock()};
    DiceShow m_diceShow{clock()};
    Timer m_cupShake{clock()};
    QString m_betGold = QStringLiteral("0");
    QString m_winLost;
    QString m_bestWinner;
    QString m_worstLoser;
    int m_playerCount = 0;
    bool m_offersLists;
    /// The guide for a banker without members has been opened, and stands in for the prompt of a stopped room.
    bool m_isGuideShow = false;
};
