#pragma once

#include <QJsonArray>

#include <array>

class Random;

/// The three faces of a throw.
using Faces = std::array<int, 3>;

namespace Throw {

/// Three dice, in the order drawn.
Faces draw(Random &random);
QJsonArray toJson(const Faces &dice);

} // namespace Throw
