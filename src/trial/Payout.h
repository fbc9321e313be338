#pragma once

#include <QMap>

#include <array>

/// The three faces of a throw.
using Faces = std::array<int, 3>;
/// Amounts by zone code.
using Stakes = QMap<int, double>;

namespace Payout {

/// What the stakes win or lose together, in whole points.
double Compute_win(const Stakes &stakes, const Faces &dice);
/// The trial banker's made-up result on a zone, whose code stands in for a stake.
int bankerResult(int zone, const Faces &dice);

} // namespace Payout
