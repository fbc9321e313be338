#pragma once

#include <QString>

class Json;
struct GameInfo;

/// What the round screens say.
namespace RoomMessages {

/// Empty for betting, which each role words its own way, and for a state in which no round runs.
QString phaseWord(int state);
QString trialNotice();
/// Empty for a failure that has no text.
QString betRefusal(int failure);
QString betCancelled(int zone);
QString bootChange(bool opened, int reason);
/// Names the settings in which the push differs from what is known; empty when it differs in none.
QString betSettingsChange(const GameInfo &known, const Json &push);

} // namespace RoomMessages
