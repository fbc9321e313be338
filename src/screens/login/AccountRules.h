#pragma once

/// The least that an account name and a password must have, in UTF-16 units.
namespace AccountRules {

inline constexpr int shortestName = 2;
inline constexpr int shortestPassword = 6;

} // namespace AccountRules
