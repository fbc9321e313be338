#pragma once

#include "core/model/Vocabulary.h"
#include "trial/Imitatelist.h"
#include "trial/Payout.h"

#include <numeric>

/// What the round engine and the answers share. It outlives each single trial.
struct ImitateJOIN
{
    static constexpr int bt = 12;            ///< the betting time that a joining view is told, in seconds
    static constexpr int bs = 1;             ///< the room is open, and never stops
    static constexpr int st = 1'836'967'220; ///< the round's start time, which no view shows
    static constexpr int add_lac = 100'000;  ///< the points of one top-up
    static constexpr int openingBalance = 10'000;

    int s = GameState::READY_NEXT; ///< round state
    int n = 1;                     ///< round number
    int nt = 0;                    ///< the time left that the state answer gives, in ms
    QJsonArray Dice_Arr;           ///< the last dice

    double gg = openingBalance; ///< the player's balance, this round's stake included
    double loginGg = 0;         ///< the balance at the last login answer, which the account holds as its credit
    double tr = 0;              ///< the sum of this engine's round results
    Stakes arr;                 ///< the player's bets that wait for a result

    Imitatelist records;

    /// The player's stake in this round.
    double out_gg() const { return std::accumulate(arr.begin(), arr.end(), 0.0); }
    /// The account's score: added to its credit, it gives the balance less the stake.
    double g_g() const { return gg - loginGg - out_gg(); }

    QJsonObject stateAnswer() const { return {{"f", 0}, {"st", st}, {"bs", bs}, {"s", s}, {"n", n}, {"nt", nt}}; }
};
