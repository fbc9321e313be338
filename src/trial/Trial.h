#pragma once

#include "core/TrialDesk.h"
#include "trial/GameRun.h"
#include "trial/ImitatePlaylibrary.h"

/// A whole game with no server: it picks the answer to each request, and runs the rounds from login to logout.
class Trial final : public TrialDesk
{
public:
    explicit Trial(Core &core);
    Q_DISABLE_COPY_MOVE(Trial)

    void Gamedata_Imitate(int code, const Json &request) override;
    void PlayImitatesend(int code, const Json &request) override;
    void reportPoolTotal(double total) override;
    void clear() override;

private:
    /// Starts the engine, unless it runs.
    void star(bool forBanker);
    /// Puts the engine's countdown into the next state answer.
    void noteTimeLeft();
    QJsonObject financeAnswer(const Json &request) const;
    void send(int code, const QJsonObject &answer);

    Core &m_core;
    ImitateJOIN m_shared;
    ImitatePlaylibrary m_player;
    std::optional<GameRun> m_engine;
};
