#pragma once

#include <QMap>

#include <array>

namespace standin {

/// Three faces, each 1 to 6.
using Dice = std::array<int, 3>;

/// Amounts by zone code.
using ZoneAmounts = QMap<int, double>;

/// What a winning stake is multiplied by.
struct Bases
{
    double single;
    double pair;
    double blast; ///< For a pair zone whose two faces take all three dice.
};

/// The six faces, then the pairs as 10 × the smaller face + the larger.
inline constexpr std::array zones{1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 23, 24, 25, 26, 34, 35, 36, 45, 46, 56};

bool isZone(int zone);
bool isPairZone(int zone);

/// Rounds to the two decimals that the protocol allows, which also keeps sums free of binary noise.
double toCents(double amount);
double total(const ZoneAmounts &amounts);

/// The bettor's win (the stake itself not counted) or loss on each zone.
ZoneAmounts payouts(const ZoneAmounts &stakes, const Dice &dice, const Bases &bases);

} // namespace standin
