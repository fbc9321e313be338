#pragma once

class Json;

/// The trial, as the core sees it. A desk answers through the reply router before it returns, or not at all.
class TrialDesk
{
public:
    /// The bus code that tells of an accepted top-up, which the account already holds. Data: the points added.
    static constexpr int limit = 1000015;

    virtual ~TrialDesk() = default;

    /// Takes a request of the trial's banker.
    virtual void Gamedata_Imitate(int code, const Json &request) = 0;
    /// Takes a request of the trial's player.
    virtual void PlayImitatesend(int code, const Json &request) = 0;
    /// The total of the pool that the trial banker's room has just loaded.
    virtual void reportPoolTotal(double total) = 0;
    /// Stops the round engine, if one runs, and drops the trial's accounts.
    virtual void clear() = 0;
};
