#pragma once

#include "standin/Payout.h"

#include <QRandomGenerator>

/// The draws that the made-up past and the live round have in common.
namespace standin::chance {

template <typename List>
auto oneOf(QRandomGenerator &random, const List &list)
{
    return *std::next(list.begin(), random.bounded(static_cast<int>(list.size())));
}

inline Dice dice(QRandomGenerator &random)
{
    return {random.bounded(1, 7), random.bounded(1, 7), random.bounded(1, 7)};
}

/// People favour the faces, so every other bet goes on one for certain.
inline int zone(QRandomGenerator &random)
{
    return random.bounded(2) == 0 ? random.bounded(1, 7) : oneOf(random, zones);
}

/// One coin, within the limits of every seeded member.
inline double stake(QRandomGenerator &random)
{
    return oneOf(random, std::array{10, 10, 50, 50, 100, 100, 500});
}

} // namespace standin::chance
