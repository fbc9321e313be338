#pragma once

#include "platform/Timer.h"
#include "trial/GameRunData.h"

struct Core;

/// The round engine, which runs for as long as it exists. A push is the last thing that each step does, since
/// whoever handles it may end the trial.
class GameRun
{
public:
    GameRun(Core &core, ImitateJOIN &shared, bool forBanker);

    /// The time left that a view which joins late is given, in ms. Late in the betting it is below zero.
    int timecut() const;
    void setPoolTotal(double total) { m_data.setPoolTotal(total); }

private:
    void readyNext();
    void gameBet();
    void betOver();
    void gameResult();
    /// Begins a phase, which `next` ends after `length`.
    void enter(int state, Milliseconds length, void (GameRun::*next)());

    Core &m_core;
    ImitateJOIN &m_shared;
    bool m_forBanker;
    GameRunData m_data;
    int m_state = GameState::GAME_STOP;
    Milliseconds m_phaseStart{};
    Timer m_phaseTimer;
    Timer m_poolTimer;
};
