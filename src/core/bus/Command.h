#pragma once

#include "core/util/Json.h"

/// A message on the bus. For a protocol code the data is the reply object, or nothing when the frame had none.
struct Command
{
    const int code;
    const Json data;
};

enum class Delivery {
    /// The first entry for the code in the earliest-opened channel that has one.
    First,
    All,
};

/// The codes of events between components. They never go to the server.
namespace CommandOfComponent {
enum : int {
    CONNECT_SUCCESS = 1000001,
    CONNECT_IO_ERROR = 1000002,
    CONNECT_SECURITY_ERROR = 1000003,
    CONNECT_CLOSE = 1000004,
    PLAYER_INFO_CHANGED = 1000005,
    INITFACE_COMPLETEED = PLAYER_INFO_CHANGED,
    BACK_KEY_PRESSED = 1000006,
    /// Data: the index of the bottom bar's entry.
    BANKER_FUNCTION_JUMP = 1000007,
    /// Data: nothing when the retries ran out, 1 when the client ended the connection itself.
    CONNECT_CUT_OUT = 1000008,
    POP_UP_WIN_OPEN = 1000009,
    POP_UP_WIN_CLOSE = 1000010,
    /// Data: "PlayerGuideEnd", or 1 or 2 for the two scrolls of the member settings tour.
    GUIDE_NEXT = 1000011,
    REGISTER_BANKER = 1000012,
    MANAGE_PLAYER = 1000013,
    REGISTER_PLAYER = 1000014,
    /// Data of both: the login reply.
    LOGIN_SUCCESS = 1001002,
    LOGIN_FAIL = 1001003,
    LOGIN_OUT = 1001004,
};
} // namespace CommandOfComponent
