#pragma once

#include <QtGlobal>

namespace standin {

class World;
struct Room;

/// The password of every account that the stand-in makes by itself.
inline constexpr const char *seededPassword = "123456";

/// Fills empty books with the accounts and five weeks of play that end at `now`, and returns the room of "banker".
/// The past is played through the same settlement as a live round, so all records agree. Only its dates depend on
/// `now`; the amounts are the same in every run.
Room &seed(World &world, qint64 now);

} // namespace standin
