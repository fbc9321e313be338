#pragma once

// A protocol code is module * 1000 + command. A request, its reply and the bus command for that reply share it.
// docs/protocol.md gives each code's keys.

inline constexpr int codesPerModule = 1000;

namespace Model {
enum : int { COMMON = 1, MEMBER = 2, GAME = 3, FINANCE = 4, CONTROL_MODULE = 102 };
} // namespace Model

namespace CommandOfCommon {
enum : int {
    PING = 1001,
    LOGIN = 1002,
    REGIST = 1003,
    GET_QUEST = 1004,
    ANSWER_QUEST = 1005,
    GET_PASSWORD = 1006, ///< sets a new password, as the last step of recovery
    UPDATE_GOLD = 1007,
    FEED_BACK = 1008,
    UPDATE_MARQUEE_TIP = 1009,
    BANKER_SEND_MARQUEE = 1010,
    GET_MARQUEE = 1011,
    DISCONNECT = 1101,
    UPDATE_PASSWORD_TIP = 1102,
};
} // namespace CommandOfCommon

namespace CommandOfMember {
enum : int {
    ADD_PLAYER = 2001,
    PLAYER_INFO = 2002,
    UPDATE_PLAYER = 2003,
    RESET_PLAYER_PASSWORD = 2004,
    BLOCK_ACCOUT = 2005, ///< stops a member
    UNBLOCK_ACCOUT = 2006,
    FORBIDDEN_ACCCOUNT = 2007, ///< deletes a member
    CHILD_PLAYER_LIST = 2008,
    UPDATE_PASSWORD = 2009,
    WIN_OR_LOST_STAT = 2010,
    WIN_CHILD_PLAYER_LIST = 2011,
    LOST_CHILD_PLAYER_LIST = 2012,
    SEARCH_CHILD_PLAYER = 2013,
    UPDATE_PLAYER_GOLD = 2014,
    CHILD_PLAYER_COUNT = 2015,
    GET_AGENT_SUB_PLAYER_LIST = 2016,
    SEND_PLAYER_LICENSE = 2017, ///< grants the room to an agent's sub-players
    SEND_BLOCK_TIP = 2021,
    SEND_FORBIDDEN_TIP = 2022,
    UPDATE_INFO_TIP = 2023,
    ADDED_PLAYER = 1002001, ///< reserved for the bus
};
} // namespace CommandOfMember

namespace CommandOfGame {
enum : int {
    JOIN_GAME = 3001,
    GET_GAME_STATE = 3002,
    SET_GAME = 3003,
    BOOT_GAME = 3004, ///< opens the room
    STOP_GAME = 3005,
    SET_BET = 3006,
    RECORD_LIST = 3007,
    BET = 3008,
    BET_POOL_INFO = 3009,
    JOIN_GAME_PLAYERS = 3010,
    LEFT_GAME = 3011,
    GET_GAME_SET = 3012,
    GET_BET_SET = 3013,
    GAME_BOOT_CHANGE_TIP = 3014,
    THIS_WIN_PLAYER_LIST = 3015,
    THIS_LOST_PLAYER_LIST = 3016,
    CANCLE_BET = 3017,
    UPDATE_BET_TIP = 3018,
    READY_NEXT = 3021,
    GAME_BET = 3022,
    BET_OVER = 3023,
    GAME_RESULT = 3024,
    GAME_OVER = 3025,
};
} // namespace CommandOfGame

namespace CommandOfFinance {
enum : int {
    FINANCE_STAT = 4001,
    RESULT_DETAIL = 4002,
    IN_OUT_GOLD_DETAIL = 4003, ///< the give and take log
    PLAYER_BET_STAT = 4004,
    PLAYER_BET_DETAIL = 4005,
    OPERATOR_DETAIL = 4006, ///< the handover log
    BANKER2PLAYER_FINANCE_STAT = 4007,
    BANKER2PLAYER_RESULT_DETAIL = 4008,
    BANKER2PLAYER_IN_OUT_GOLD_DETAIL = 4009,
};
} // namespace CommandOfFinance
