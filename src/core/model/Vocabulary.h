#pragma once

#include <QString>

#include <array>

/// The 21 betting zones. A face zone has its face's number; a pair is ten times the smaller face plus the larger.
namespace ZoneCode {

enum : int {
    fish = 1,
    shrimp = 2,
    crab = 3,
    money = 4,
    chicken = 5,
    gourd = 6,
    fish_shrimp = 12,
    fish_crab = 13,
    fish_money = 14,
    fish_chicken = 15,
    fish_gourd = 16,
    shrimp_crab = 23,
    shrimp_money = 24,
    shrimp_chicken = 25,
    shrimp_gourd = 26,
    crab_money = 34,
    chicken_crab = 35,
    gourd_crab = 36,
    chicken_money = 45,
    money_gourd = 46,
    chicken_gourd = 56,
};

inline constexpr std::array all{1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 23, 24, 25, 26, 34, 35, 36, 45, 46, 56};

constexpr int smallerFace(int pair)
{
    return pair / 10;
}

constexpr int largerFace(int pair)
{
    return pair % 10;
}

constexpr bool isFace(int zone)
{
    return zone >= fish && zone <= gourd;
}

constexpr bool isPair(int zone)
{
    return isFace(smallerFace(zone)) && isFace(largerFace(zone)) && smallerFace(zone) < largerFace(zone);
}

/// "--" for a number that is no zone.
QString getZoneName(int zone);

} // namespace ZoneCode

/// The faces of a die.
namespace Dice {

enum : int { YU = 1, XIA, XIE, QIAN, JI, HU_LU };

/// The name of the face's picture, which the kit draws once and shares; empty for a number that is no face.
QString artName(int face);

} // namespace Dice

namespace GameState {
enum : int { GAME_STOP = -1, GAME_OVER, READY_NEXT, GAME_BET, BET_OVER, GAME_RESULT };
} // namespace GameState

/// The properties that a member's change log names.
namespace PlayerProp {

enum : int {
    PASSWORD = 1,
    NICK_NAME,
    RESULT_GOLD,
    GIVE_GOLD,
    SINGLE_BET_MIN,
    SINGLE_BET_MAX,
    MULTI_BET_MIN,
    MULTI_BET_MAX,
    REMARK,
    STATUS,
    SINGLE_PAY,
    MULTI_PAY,
    BLAST_PAY,
};

/// Empty for a number that is no property.
QString getString(int property);

} // namespace PlayerProp
