#pragma once

/// How far a payout base can be stepped, for the room and for a member alike.
struct BaseRange
{
    static constexpr double step = 0.01;

    double least;
    double greatest;
    /// Where a member who is on the room's base starts from.
    double usual;
};

inline constexpr BaseRange singleBaseRange{0.799, 1.201, 1};
inline constexpr BaseRange pairBaseRange{4.5, 5.2, 5};
inline constexpr BaseRange blastBaseRange{7.9, 8.1, 8};
