#pragma once

#include "trial/Throw.h"

#include <QMap>

/// Amounts by zone code.
using Stakes = QMap<int, double>;

namespace Payout {

/// What a pair zone pays for each point staked; the second when one of its faces shows twice.
inline constexpr int pairMultiple = 5;
inline constexpr int blastMultiple = 8;
/// What a face zone pays for each die that shows its face.
inline constexpr int faceMultiple = 1;

/// What the stakes win or lose together, in whole points.
double Compute_win(const Stakes &stakes, const Faces &dice);
/// The trial banker's made-up result on a zone, whose code stands in for a stake.
int bankerResult(int zone, const Faces &dice);

} // namespace Payout
