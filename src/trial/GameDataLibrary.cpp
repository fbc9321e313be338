#include "trial/GameDataLibrary.h"

#include "core/model/Session.h"
#include "core/protocol/Codes.h"
#include "trial/ImitateJOIN.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int playerCount = 20;

QJsonObject banker()
{
    return {{"un", "Banker"}, {"llt", 0}, {"g", 0}, {"tr", 0}, {"nn", u"试玩房主"_s}, {"id", 0}, {"gg", 50'000'000}};
}

QJsonArray playerList()
{
    constexpr int credit = 10'000'000;
    QJsonArray players;
    for (int i = 0; i < playerCount; ++i) {
        players.append(QJsonObject{
            {"id", i + 1}, {"nn", u"玩家%1"_s.arg(i)}, {"ug", credit}, {"gg", credit}, {"un", u"play%1"_s.arg(i)}});
    }
    return players;
}

} // namespace

QJsonObject GameDataLibrary::gameInfo(const ImitateJOIN &shared, const GameBetSet &settings)
{
    return {{"bt", ImitateJOIN::bt}, {"sp", 1},           {"bp", settings.bp},
            {"mp", settings.mp},     {"mb", settings.mb}, {"mpg", settings.mpg},
            {"rs", shared.Dice_Arr}};
}

std::optional<QJsonObject> GameDataLibrary::cannedAnswer(int code)
{
    using namespace CommandOfGame;
    switch (code) {
    case CommandOfCommon::LOGIN:
        return QJsonObject{{"f", 0}, {"gi", QJsonObject{{"v", 1}}}, {"p", banker()}};
    case JOIN_GAME_PLAYERS:
        return QJsonObject{{"pl", playerList()}};
    case CommandOfMember::CHILD_PLAYER_LIST:
        return QJsonObject{{"f", 0}, {"tc", playerCount}, {"pl", playerList()}};
    case CommandOfMember::WIN_OR_LOST_STAT:
        return QJsonObject{{"f", 0}, {"ls", 0}, {"lc", 0}, {"tc", playerCount}, {"wc", 0}, {"ws", 10'000}};
    case GET_GAME_SET:
        return QJsonObject{{"f", 0},
                           {"et", 64'800},
                           {"mw", 11'000},
                           {"st", 28'800},
                           {"bs", 1},
                           {"ml", 10'000},
                           {"lw", QJsonArray{1, 2, 3, 4, 5, 6, 0}}};
    case GET_BET_SET:
        return QJsonObject{{"f", 0},  {"sp", 1}, {"mb", 10'000'000}, {"mpg", 50'000'000},
                           {"bp", 8}, {"mp", 5}, {"bt", 180}};
    case SET_GAME:
    case SET_BET:
    case STOP_GAME:
    case BOOT_GAME:
        return QJsonObject{{"f", 0}};
    default:
        return std::nullopt;
    }
}
