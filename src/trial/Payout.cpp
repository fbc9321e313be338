#include "trial/Payout.h"

#include "core/model/Vocabulary.h"

#include <algorithm>
#include <cmath>

namespace {

/// How many dice show the zone's faces; none unless each of its faces shows.
int hits(int zone, const Faces &dice)
{
    const auto showing = [&dice](int face) { return static_cast<int>(std::ranges::count(dice, face)); };
    if (!ZoneCode::isPair(zone))
        return showing(zone);
    const int smaller = showing(ZoneCode::smallerFace(zone));
    const int larger = showing(ZoneCode::largerFace(zone));
    return smaller > 0 && larger > 0 ? smaller + larger : 0;
}

/// The result for each point staked on the zone.
int multiple(int zone, const Faces &dice)
{
    const int count = hits(zone, dice);
    if (count == 0)
        return -1;
    if (ZoneCode::isFace(zone))
        return count * Payout::faceMultiple;
    return count == std::ssize(dice) ? Payout::blastMultiple : Payout::pairMultiple;
}

} // namespace

double Payout::Compute_win(const Stakes &stakes, const Faces &dice)
{
    double sum = 0;
    for (const auto &[zone, stake] : stakes.asKeyValueRange())
        sum += stake * multiple(zone, dice);
    return std::trunc(sum);
}

int Payout::bankerResult(int zone, const Faces &dice)
{
    if (hits(zone, dice) == 0)
        return zone;
    return ZoneCode::isFace(zone) ? -zone : -pairMultiple * zone;
}
