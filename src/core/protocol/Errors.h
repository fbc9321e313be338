#pragma once

// The values of a reply's `f`. From 101 on they overlap: read them against the table of the module that answered.

/// The same in every module; the reply router deals with these.
namespace BaseErrorCode {
enum : int {
    SUCCESS = 0,
    INVALID_PARAM = 1,
    NO_PERMISSSION = 2,
    CONNECTION_OTHER_NET_ERROR = 3,
    SERVER_ERROR = 4,
    SERVER_STOPPING = 5,
    NOT_LOGINED = 6,
    NO_LOGIN = 21,
    NO_PLAYER = 22,
};
} // namespace BaseErrorCode

namespace CommonError {
enum : int {
    USERNAME_NOT_EXSIT = 102,
    ERROR_LOGIN_PASSWORD = 103,
    HAVE_SAME_USERNAME = 104,
    ACCOUNT_HAVE_FORBIDDEN = 105,
    NOT_BANKER_CANNOT_GET_PASSWORD = 106,
    NO_QUESTION = 107,
    ERROR_ANSWER = 108,
    HAVE_NO_ANSWER = 109,
    ANSWER_OUT_TIME = 110,
    FEED_BACK_TOO_FAST = 111,
    LOGINED_ON_OTHER_LOCATION = 112,
    ROOM_HAVE_FORBIDDEN = 113,
    NO_LICENSED = 114, ///< the member has not been granted the room
};
} // namespace CommonError

namespace PlayerError {
enum : int {
    HAVE_SAME_USERNAME = 101,
    ERROR_LOGIN_PASSWORD = 102,
    OUT_ADD_PLAYER_SIZE = 103,       ///< the banker has all the members allowed
    OVER_MAX_GIVE_GOLD = 104,        ///< more credit than the banker has left
    CAN_NOT_FORBIDDEN_ACCOUNT = 105, ///< a member with bets cannot be deleted
};
} // namespace PlayerError

namespace GameError {
enum : int {
    HAVE_BOOTED = 101,
    OUT_BOOT_END_TIME = 102,
    NO_SET_MAX_WIN = 103,
    NO_SET_MAX_LOSE = 104,
    NO_SET_BET_TIME = 105,
    NO_SET_MAX_PAY = 106,
    NO_SET_MAX_BET = 107,
    NO_SET_SINGLE_PAY = 108,
    NO_SET_MULTI_PAY = 109,
    GAME_WAS_STOPPING = 110,
    BANKER_HAVE_NOT_JOINED = 111,
    HAVE_JOINED_ROOM = 112,
    HAVE_NO_SET_PAY = 113,
    NOT_BET_STATE = 114,
    FULL_BET = 115,
    OUT_MULTI_BET_LIMIT = 116,
    OUT_SINGLE_BET_LIMIT = 117,
    HAVE_NOT_JOIN_GAME = 118,
    OUT_MINE_MAX_PAY = 119, ///< more than the player can lose
    OUT_BANKER_MAX_BET = 120,
    OUT_BANKER_MAX_PAY = 121,
    BANKER_CAN_NOT_BET = 122,
    OUT_SET_SINGLE_PAY_TIMES = 123,
    OUT_SET_MULTI_PAY_TIMES = 124,
    BOOT_TIME_NOT_IN_WEEK_DAY = 125,
    BOOT_TIME_NOT_IN_TIME = 126,
    ACCOUNT_HAVE_BLOCKED = 127,
};
} // namespace GameError

/// The `id` of the push `DISCONNECT`.
namespace CloseReason {
enum : int {
    ANOTHER_LOGIN = 101,
    HAVE_FORBIDDEN = 102,
    SERVER_REPAIRING = 103,
    ADMIN_KICK = 104,
    ROOM_FORBIDDEN = 105
};
} // namespace CloseReason

/// The `id` of the push `GAME_BOOT_CHANGE_TIP`: why the room opened or stopped.
namespace GameBootChangeReason {
enum : int {
    NORMAL_BOOT = 1,
    AUTO_BOOT = 2,
    NORMAL_STOP = 11,
    END_TIME_STOP = 12,
    OUT_WEEK_DAY = 13,
    BEFORE_BOOT_TIME = 14,
    OUT_WIN_MONEY = 15,
    OUT_LOSE_MONEY = 16,
};
} // namespace GameBootChangeReason
