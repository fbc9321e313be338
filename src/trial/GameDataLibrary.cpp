/*
 * Builds the trial's JSON answers about the room, the banker and the members. `joinAnswer` mixes
 * constants with the state that the trial shares, so it changes from round to round, while
 * `cannedAnswer` picks a fixed answer by command code. The helpers build fresh objects on every
 * call and keep nothing between calls.
 */
#include "trial/GameDataLibrary.h"

#include "core/model/Session.h"
#include "core/protocol/Codes.h"
#include "trial/ImitateJOIN.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int playerCount = 20;

QJsonObject banker()
{
    constexpr int credit = 50'000'000;
    return {{"un", "Banker"}, {"llt", 0}, {"g", 0}, {"tr", 0}, {"nn", u"试玩房主"_s}, {"id", 0}, {"gg", credit}};
}

QJsonArray playerList()
{
    constexpr int credit = 10'000'000;
    QJsonArray players;
    for (int i = 0; i < playerCount; ++i) {
        // Ids count from 1 but names from 0, so id 1 is "玩家0" with the account "play0", and the
        // last, id 20, is "玩家19".
        players.append(QJsonObject{
            {"id", i + 1}, {"nn", u"玩家%1"_s.arg(i)}, {"ug", credit}, {"gg", credit}, {"un", u"play%1"_s.arg(i)}});
    }
    return players;
}

QJsonObject winOrLostStat()
{
    constexpr int winnings = 10'000;
    return {{"f", 0}, {"ls", 0}, {"lc", 0}, {"tc", playerCount}, {"wc", 0}, {"ws", winnings}};
}

/// The usual opening hours, on every day. They are only for show: the trial runs at any hour.
QJsonObject gameSet()
{
    constexpr int plannedWin = 11'000;
    constexpr int plannedLoss = 10'000;
    // A default-constructed set supplies the usual values, so changing the defaults of
    // `GameTimeSet` changes this answer too.
    const GameTimeSet usual;
    QJsonArray days;
    for (const int day : usual.lw)
        days.append(day);
    return {{"f", 0},     {"bs", ImitateJOIN::bs}, {"st", usual.st},   {"et", usual.et},
            {"lw", days}, {"mw", plannedWin},      {"ml", plannedLoss}};
}

/// The usual betting time and limits, with the trial's own multiples.
QJsonObject betSet()
{
    const GameBetSet usual;
    return {{"f", 0},
            {"bt", usual.bt},
            {"mb", usual.mb},
            {"mpg", usual.mpg},
            {"sp", Payout::faceMultiple},
            {"mp", Payout::pairMultiple},
            {"bp", Payout::blastMultiple}};
}

} // namespace

// The room's limits and the `bp` and `mp` multiples come from `settings`, but the betting time and
// the face multiple are the trial's constants, whatever `settings` holds for them.
QJsonObject GameDataLibrary::joinAnswer(LoginType role, const ImitateJOIN &shared, const GameBetSet &settings)
{
    QJsonObject room{{"bt", ImitateJOIN::bt}, {"sp", Payout::faceMultiple}, {"bp", settings.bp},    {"mp", settings.mp},
                     {"mb", settings.mb},     {"mpg", settings.mpg},        {"rs", shared.Dice_Arr}};
    // Every role other than the trial banker is answered as a player.
    const bool isBanker = role == LoginType::BankerTrial;
    if (!isBanker)
        room.insert("st"_L1, ImitateJOIN::st);
    // `me` carries today's result for either role. `bk` repeats it when the banker is the one
    // joining and is 0 for a player.
    return {{"f", 0},
            {"me", QJsonObject{{"tr", shared.tr}}},
            {"gi", room},
            {"bk", QJsonObject{{"tr", isBanker ? shared.tr : 0}}}};
}

// An empty optional means that the code has no fixed answer here, which differs from an answer
// with an empty object. The caller has to handle it.
std::optional<QJsonObject> GameDataLibrary::cannedAnswer(int code)
{
    using namespace CommandOfGame;
    switch (code) {
    case CommandOfCommon::LOGIN:
        return QJsonObject{{"f", 0}, {"gi", QJsonObject{{"v", 1}}}, {"p", banker()}};
    case JOIN_GAME_PLAYERS:
        return QJsonObject{{"pl", playerList()}};
    case CommandOfMember::CHILD_PLAYER_LIST:
        // The same list as for the joined players, wrapped with a total. `playerCount` feeds both,
        // so the total matches the rows.
        return QJsonObject{{"f", 0}, {"tc", playerCount}, {"pl", playerList()}};
    case CommandOfMember::WIN_OR_LOST_STAT:
        return winOrLostStat();
    case GET_GAME_SET:
        return gameSet();
    case GET_BET_SET:
        return betSet();
    // Changes to the settings are acknowledged but not kept: a later GET_GAME_SET or GET_BET_SET
    // still gives the usual values.
    case SET_GAME:
    case SET_BET:
    case STOP_GAME:
    case BOOT_GAME:
        return QJsonObject{{"f", 0}};
    default:
        return std::nullopt;
    }
}
