#pragma once

#include "core/protocol/ProtocolModule.h"

struct GameBetSet;
struct GameTimeSet;

/// Module 3: the room, its settings and the live round.
class ServerGame final : public ProtocolModule
{
public:
    using ProtocolModule::ProtocolModule;

    void joinGame() { ask(CommandOfGame::JOIN_GAME); }
    void leftGame() { send(CommandOfGame::LEFT_GAME); }
    void getGameState() { ask(CommandOfGame::GET_GAME_STATE); }
    /// Past rounds, newest first, by page and page size.
    void recordList(int p, int s);

    /// Bets the amount `g` on the zone `a`.
    void bet(double g, int a);
    void cancleBet(int a);

    void joinGamePlayers() { send(CommandOfGame::JOIN_GAME_PLAYERS); }
    void thisWinPlayerList() { ask(CommandOfGame::THIS_WIN_PLAYER_LIST); }
    void thisLostPlayerList() { ask(CommandOfGame::THIS_LOST_PLAYER_LIST); }

    void get_game_set() { ask(CommandOfGame::GET_GAME_SET); }
    void setGame(const GameTimeSet &plan);
    void getBetSet() { ask(CommandOfGame::GET_BET_SET); }
    void setBet(const GameBetSet &settings);
    /// Opens the room.
    void bootGame() { ask(CommandOfGame::BOOT_GAME); }
    void stopGame() { ask(CommandOfGame::STOP_GAME); }

    // The server pushes these by itself; a client may also ask for them.
    void betPoolInfo() { send(CommandOfGame::BET_POOL_INFO); }
    void readyNext() { send(CommandOfGame::READY_NEXT); }
    void gameBet() { send(CommandOfGame::GAME_BET); }
    void betOver() { send(CommandOfGame::BET_OVER); }
    void gameResult() { send(CommandOfGame::GAME_RESULT); }
    void gameOver() { send(CommandOfGame::GAME_OVER); }

    void dataGet(int code, const Json &reply) override;
};
