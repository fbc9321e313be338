#pragma once

#include <QJsonObject>

#include <optional>

struct GameBetSet;
struct ImitateJOIN;
enum class LoginType;

/// The answers about the trial's room, its banker and its members.
namespace GameDataLibrary {

/// The room, and today's result so far, for a view that joins.
QJsonObject joinAnswer(LoginType role, const ImitateJOIN &shared, const GameBetSet &settings);
/// The banker's answer to a request whose answer never changes; nothing for any other.
std::optional<QJsonObject> cannedAnswer(int code);

} // namespace GameDataLibrary
