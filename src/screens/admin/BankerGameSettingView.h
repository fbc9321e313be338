#pragma once

#include "core/model/Session.h"
#include "kit/controls/ToggleSwitchMC.h"
#include "kit/stage/MyBaseView.h"
#include "platform/Timer.h"
#include "screens/admin/parts/SettingTexts.h"

#include <map>

class SetGameBetWin;
class SetGameTimeWin;
class SetGameWinLostWin;

/// The room's opening plan and bet settings, and the switch that opens and stops the room.
class BankerGameSettingView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(PlanTexts plan READ plan NOTIFY planChanged)
    Q_PROPERTY(BetTexts bets READ bets NOTIFY betsChanged)
    /// On while the room is open. It springs back from a tap, and moves when the server has answered.
    Q_PROPERTY(ToggleSwitchMC *roomSwitch READ roomSwitch CONSTANT)

public:
    explicit BankerGameSettingView(Context &context);

    PlanTexts plan() const;
    BetTexts bets() const;
    ToggleSwitchMC *roomSwitch() { return &m_roomSwitch; }

    // Each does nothing until its settings have been fetched: a change carries all of them, and would otherwise
    // overwrite the room's with defaults, or with those of the account that was logged in before.
    Q_INVOKABLE void editTime();
    Q_INVOKABLE void editWinLost();
    Q_INVOKABLE void editBets();

signals:
    void planChanged();
    void betsChanged();

private:
    using ReplyHandler = void (BankerGameSettingView::*)(const Json &);

    void initialize() override;
    void EFFECT_END() override;
    void onRemoved() override;

    /// For a code whose reply is awaited with `startTimeOut`.
    void addTimedCommand(int code, ReplyHandler handler);
    void startTimeOut(int code);

    void onRoomSwitched();
    void setRoomOpen(bool open);
    void sendPlan(const GameTimeSet &plan);
    void sendBets(const GameBetSet &bets);

    void GET_GAME_SET(const Json &reply);
    void GET_BET_SET(const Json &reply);
    void BOOT_GAME(const Json &reply);
    void STOP_GAME(const Json &reply);
    void SET_GAME(const Json &reply);
    void SET_BET(const Json &reply);

    void tellAndLeave(const QString &text);

    std::shared_ptr<SetGameTimeWin> m_timeDialog;
    std::shared_ptr<SetGameWinLostWin> m_winLostDialog;
    std::shared_ptr<SetGameBetWin> m_betDialog;
    /// None until fetched; then equal to the session's, except while a change is pending.
    std::optional<GameTimeSet> m_workingPlan;
    std::optional<GameBetSet> m_workingBets;
    std::map<int, Timer> m_timeOuts; ///< by request code
    ToggleSwitchMC m_roomSwitch;
    bool m_roomOpen = false;
};
