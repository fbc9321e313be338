/*
 * Draws three independent faces, unsorted, and turns a throw into a JSON array in the order it is
 * given, so a caller that wants sorted dice sorts them first.
 */
#include "trial/Throw.h"

#include "core/model/Vocabulary.h"
#include "platform/Random.h"

#include <algorithm>

Faces Throw::draw(Random &random)
{
    Faces dice{};
    std::ranges::generate(dice, [&random] { return Dice::YU + random.below(Dice::HU_LU); });
    return dice;
}

QJsonArray Throw::toJson(const Faces &dice)
{
    return {dice[0], dice[1], dice[2]};
}
