#pragma once

#include "core/model/GameInfo.h"
#include "core/model/GameNode.h"
#include "kit/SoundFactory.h"
#include "kit/controls/BroadCastMarquee.h"
#include "kit/stage/MyBaseView.h"
#include "screens/room/dice/DiceBox.h"
#include "screens/room/parts/GameStateTip.h"
#include "screens/room/parts/GameTop.h"

/// What the player's and the banker's round screens share: joining, following the round's pushes, the chain of result
/// steps, the notice and leaving. The server runs the round; a game view only shows it.
///
/// Each `_DEAL` shows one state of the round. A subclass extends it, calling this one first.
class GameView : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base")
    Q_PROPERTY(GameTop *top READ top CONSTANT)
    Q_PROPERTY(DiceBox *diceBox READ diceBox CONSTANT)
    Q_PROPERTY(GameStateTip *stateTip READ stateTip CONSTANT)
    Q_PROPERTY(BroadCastMarquee *marquee READ marquee CONSTANT)
    /// The round's state in three characters; empty while no round runs.
    Q_PROPERTY(QString phaseWord READ phaseWord NOTIFY phaseWordChanged)
    Q_PROPERTY(bool stopped READ stopped NOTIFY stoppedChanged)

public:
    GameTop *top() { return &m_top; }
    DiceBox *diceBox() { return &m_diceBox; }
    GameStateTip *stateTip() { return &m_stateTip; }
    BroadCastMarquee *marquee() { return &m_marquee; }
    QString phaseWord() const { return m_phaseWord; }
    bool stopped() const { return m_stopped; }

    /// Leaves the room and stops what runs.
    void clear();

signals:
    void phaseWordChanged();
    void stoppedChanged();

protected:
    /// `bettingWord` is the phase word while bets are taken, which invites a player but only informs the banker.
    GameView(Context &context, QString bettingWord);

    void initialize() override;
    void onRemoved() override;
    /// The entry, half a second after the view has come on. A view that has left by then never joins.
    virtual void init() = 0;
    virtual void commandInit();

    virtual void onJoined(const Json &reply) = 0;
    /// The state reply has been shown.
    virtual void onStateEntered() = 0;
    virtual void onResultPushed(const Json &push) = 0;
    virtual void onBetSettingsChanged() {}
    /// After a reconnect, with the round forgotten and before the room is joined again.
    virtual void onLoggedInAgain() = 0;

    virtual void READY_NEXT(const Json &push);
    virtual void GET_MARQUEE(const Json &reply);
    virtual void LOGIN_SUCCESS();

    virtual void READY_NEXT_DEAL();
    virtual void GAME_BET_DEAL();
    virtual void BET_OVER_DEAL();
    virtual void GAME_OVER_DEAL();
    /// The result chain: the roll, its end, the winning zones, the total.
    virtual void GAME_RESULT_DEAL();
    virtual void GAME_RESULT_DEAL1();
    virtual void GAME_RESULT_DEAL2();
    virtual void GAME_RESULT_DEAL3();

    /// Whether so much betting time is left that its start is worth announcing.
    bool bettingJustBegan() const;
    /// Whether the result has its three dice. Without them nothing rolls, blinks or enters the history.
    bool hasDice() const { return m_gameInfo.rs && m_gameInfo.rs->size() == 3; }
    /// The signed sum of the result's zones; none for a result without them.
    std::optional<QString> roundTotal() const;
    void rollDice();
    virtual void stopClips();
    void setStopped(bool stopped) { assign(this, m_stopped, stopped, &GameView::stoppedChanged); }

    GameInfo m_gameInfo;
    GameNode m_gameNode;
    GameTop m_top;
    DiceBox m_diceBox{clock()};
    GameStateTip m_stateTip{clock()};
    BroadCastMarquee m_marquee{clock(), *this};

private:
    void JOIN_GAME(const Json &reply);
    void GET_GAME_STATE(const Json &reply);
    void GAME_BET(const Json &push);
    void BET_OVER(const Json &push);
    void GAME_RESULT(const Json &push);
    void GAME_OVER(const Json &push);
    void GAME_BOOT_CHANGE_TIP(const Json &push);
    void UPDATE_BET_TIP(const Json &push);
    void UPDATE_MARQUEE_TIP(const Json &push);

    /// Takes the state and the named keys of a push, and shows the state.
    void enterState(int state, const Json &push, std::initializer_list<const char *> keys);
    void showState();
    void replayResult();
    void labelRound();
    void loadDice();
    void showPhase(int state);

    Timer m_resultStep{clock()};
    SoundFactory::Channel m_rollSound;
    QString m_bettingWord;
    QString m_phaseWord;
    bool m_stopped = false;
    /// The end of betting has been shown in this round.
    bool m_betStop = false;
};
