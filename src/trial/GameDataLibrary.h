#pragma once

#include <QJsonObject>

#include <optional>

struct GameBetSet;
struct ImitateJOIN;

/// The answers that the trial's banker gets about the room and its members.
namespace GameDataLibrary {

/// The room as both trials describe it to a view that joins.
QJsonObject gameInfo(const ImitateJOIN &shared, const GameBetSet &settings);
/// The answer to a request whose answer never changes; nothing for any other.
std::optional<QJsonObject> cannedAnswer(int code);

} // namespace GameDataLibrary
