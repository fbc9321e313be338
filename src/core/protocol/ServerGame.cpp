/*
 * Sends the room, settings and betting requests, and hands what the server replies or pushes to
 * the command bus. The settings go out as whole sets, so a caller fills every field of the plan or
 * the bet settings first.
 */
#include "core/protocol/ServerGame.h"

#include "core/bus/CommandAssistant.h"
#include "core/model/Session.h"

using namespace CommandOfGame;

void ServerGame::recordList(int p, int s)
{
    send(RECORD_LIST, QJsonObject{{"p", p}, {"s", s}});
}

void ServerGame::bet(double g, int a)
{
    send(BET, QJsonObject{{"g", g}, {"a", a}});
}

void ServerGame::cancleBet(int a)
{
    send(CANCLE_BET, QJsonObject{{"a", a}});
}

void ServerGame::setGame(const GameTimeSet &plan)
{
    // The days travel as a JSON array; no days give an empty array, not a missing key.
    QJsonArray days;
    for (const int day : plan.lw)
        days.append(day);
    ask(SET_GAME, QJsonObject{{"st", plan.st}, {"et", plan.et}, {"lw", days}, {"mw", plan.mw}, {"ml", plan.ml}});
}

void ServerGame::setBet(const GameBetSet &settings)
{
    ask(SET_BET, QJsonObject{{"bt", settings.bt},
                             {"mpg", settings.mpg},
                             {"mb", settings.mb},
                             {"sp", settings.sp},
                             {"mp", settings.mp},
                             {"bp", settings.bp}});
}

void ServerGame::dataGet(int code, const Json &reply)
{
    const bool known = (code >= JOIN_GAME && code <= UPDATE_BET_TIP) || (code >= READY_NEXT && code <= GAME_OVER);
    // A code between the two ranges is dropped. The player list and the bet tip go out with
    // `Delivery::All`, the rest with `Delivery::First`.
    if (known)
        bus().dispatchCommand(code, reply,
                              code == JOIN_GAME_PLAYERS || code == UPDATE_BET_TIP ? Delivery::All : Delivery::First);
}
