/*
 * Works out what each staked zone wins or loses for a throw of the dice. payouts() multiplies a
 * stake by the factor from multiple(), which is -1 for a lost one, and rounds every result to
 * cents; total() adds such amounts up and rounds again.
 */
#include "standin/Payout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace standin {
namespace {

double multiple(int zone, const Dice &dice, const Bases &bases)
{
    constexpr double lost = -1;
    const auto showing = [&dice](int face) { return static_cast<int>(std::ranges::count(dice, face)); };

    // A single face pays once for each die that shows it: with a base of 2, two such dice give 4.
    if (!isPairZone(zone))
        return showing(zone) > 0 ? showing(zone) * bases.single : lost;

    const int first = showing(zone / 10);
    const int second = showing(zone % 10);
    if (first == 0 || second == 0)
        return lost;
    // For zone 12, dice of 1, 1 and 2 count 2 + 1 = 3 and pay the blast base; 1, 2 and 5 count 2
    // and pay the pair base.
    return first + second == 3 ? bases.blast : bases.pair;
}

} // namespace

bool isZone(int zone)
{
    // The binary search relies on `zones` being in ascending order.
    return std::ranges::binary_search(zones, zone);
}

bool isPairZone(int zone)
{
    return zone > 10;
}

double toCents(double amount)
{
    return std::round(amount * 100) / 100 + 0.0; // adding 0 turns -0 into 0
}

double total(const ZoneAmounts &amounts)
{
    return toCents(std::accumulate(amounts.begin(), amounts.end(), 0.0));
}

ZoneAmounts payouts(const ZoneAmounts &stakes, const Dice &dice, const Bases &bases)
{
    ZoneAmounts results;
    for (const auto [zone, stake] : stakes.asKeyValueRange())
        results[zone] = toCents(stake * multiple(zone, dice, bases));
    return results;
}

} // namespace standin
