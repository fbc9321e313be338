/*
 * Drives the trial's rounds with a chain of timers: ready, betting, bet over, result, and back to
 * ready, 32.2 s for a full round. Each step first calls `enter`, which records the phase and arms
 * the timer for the next step, then updates the shared state, and pushes last. A handler that runs
 * inside the push therefore already sees the new phase. For a banker a second timer pushes the bet
 * pool while betting lasts.
 */
#include "trial/GameRun.h"

#include "trial/GameImitatasend.h"

#include <algorithm>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using GameImitatasend::Gamesend;

namespace {

constexpr Milliseconds startDelay = 100ms;
constexpr Milliseconds readyTime = 200ms;
constexpr Milliseconds bettingTime = 10s;
constexpr Milliseconds betOverTime = 4s;
constexpr Milliseconds resultTime = 18s;
constexpr Milliseconds poolPeriod = 300ms;

// What a view that joins late is told: less than is really left, but always enough to replay a whole result.
constexpr Milliseconds countdownStep = 100ms;
constexpr Milliseconds lateBettingTime = 9s;
constexpr Milliseconds lateResultTime = 12s;
constexpr Milliseconds leastLateResultTime = 6s;

constexpr int inMs(Milliseconds time)
{
    return static_cast<int>(time.count());
}

} // namespace

GameRun::GameRun(Core &core, ImitateJOIN &shared, bool forBanker)
    : m_core(core)
    , m_shared(shared)
    , m_forBanker(forBanker)
    , m_data(core.platform, shared, forBanker)
    , m_phaseTimer(core.platform.clock)
    , m_poolTimer(core.platform.clock)
{
    // The delay lets the constructor return before the first push, so no handler meets a
    // half-built engine.
    m_phaseTimer.start(startDelay, [this] { readyNext(); });
}

int GameRun::timecut() const
{
    // The integer division rounds down to whole steps of 100 ms: 2370 ms count as 2300.
    const Milliseconds spent = (m_core.platform.clock.elapsed() - m_phaseStart) / countdownStep * countdownStep;
    switch (m_state) {
    case GameState::GAME_STOP:
        // Before the first round has begun, the full betting time is given.
        return inMs(bettingTime);
    case GameState::GAME_BET:
        // After 2300 ms of betting this gives 6700. The cap on `spent` keeps the result from
        // falling below -1000.
        return inMs(lateBettingTime - std::min(spent, bettingTime));
    case GameState::GAME_RESULT:
        // 2 s into the result this gives 10 s. From 6 s on it stays at 6 s.
        return inMs(std::max(lateResultTime - spent, leastLateResultTime));
    default:
        return 0;
    }
}

void GameRun::readyNext()
{
    enter(GameState::READY_NEXT, readyTime, &GameRun::gameBet);
    m_shared.nt = inMs(readyTime);
    m_data.readyNext();
    Gamesend(m_core, CommandOfGame::READY_NEXT, {{"f", 0}, {"n", m_shared.n}, {"st", 0}, {"nt", m_shared.nt}});
}

void GameRun::gameBet()
{
    enter(GameState::GAME_BET, bettingTime, &GameRun::betOver);
    if (m_forBanker) {
        // Repeats until `betOver` stops it. The pool is computed anew for every push.
        m_poolTimer.startRepeating(poolPeriod,
                                   [this] { Gamesend(m_core, CommandOfGame::BET_POOL_INFO, m_data.totalBet()); });
    }
    Gamesend(m_core, CommandOfGame::GAME_BET, {{"f", 0}, {"nt", inMs(bettingTime)}});
}

void GameRun::betOver()
{
    enter(GameState::BET_OVER, betOverTime, &GameRun::gameResult);
    m_poolTimer.stop();
    m_shared.nt = 0;
    Gamesend(m_core, CommandOfGame::BET_OVER, {{"f", 0}, {"nt", 0}});
}

void GameRun::gameResult()
{
    enter(GameState::GAME_RESULT, resultTime, &GameRun::readyNext);
    // A copy that can be changed, since the phase length is added here rather than by the data.
    QJsonObject push = m_data.gameResult();
    push.insert("nt"_L1, inMs(resultTime));
    // A room takes this from the push, but the account must keep up during a visit to the menu as well.
    m_core.session.player.setValue(push.value("me"_L1));
    Gamesend(m_core, CommandOfGame::GAME_RESULT, push);
}

void GameRun::enter(int state, Milliseconds length, void (GameRun::*next)())
{
    m_state = state;
    m_shared.s = state;
    // `timecut` measures from this moment, so it must be set together with the state.
    m_phaseStart = m_core.platform.clock.elapsed();
    // Each step arms only the one after it, so the rounds go on without a loop for as long as
    // every step calls `enter`.
    m_phaseTimer.start(length, [this, next] { (this->*next)(); });
}
