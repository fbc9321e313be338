#pragma once

#include "core/model/Player.h"

/// Who answers the requests.
enum class LoginType { Server, BankerTrial, PlayerTrial };

/// The current login. The password stays in memory for logging in again after a reconnect.
struct LoginInfo
{
    QString username;
    QString password;
    LoginType loginType = LoginType::Server;

    bool isTrial() const { return loginType != LoginType::Server; }
};

/// The room's bet settings, as the banker last read or set them.
struct GameBetSet
{
    int bt = 180;            ///< betting time, in seconds
    double mpg = 50'000'000; ///< the banker's greatest loss in a round
    double mb = 10'000'000;  ///< greatest total on one zone
    double sp = 0.99;        ///< payout base of a face
    double mp = 5;           ///< payout base of a pair
    double bp = 8;           ///< payout base of a blast pair
};

/// The room's opening plan.
struct GameTimeSet
{
    int st = 8 * 3600;                  ///< opening time, in seconds after midnight
    int et = 18 * 3600;                 ///< closing time
    QList<int> lw{1, 2, 3, 4, 5, 6, 0}; ///< opening days; 0 is Sunday
    double mw = 100'000'000;            ///< planned greatest win
    double ml = 100'000'000;            ///< planned greatest loss
};

/// What the screens share for the length of a run.
struct Session
{
    /// The logged-in account.
    Player player;
    /// The banker of the room on screen.
    Banker banker;
    LoginInfo loginInfo;
    GameBetSet gameBetSet;
    GameTimeSet gameTimeSet;
    /// The last result that a round screen has shown, on which the next one's dice rest. Empty before the first.
    QList<int> touZiMian;

    /// The configuration file, once it has loaded.
    std::optional<Json> configurationFile;
    /// A guide has asked the next login screen to point at the member's login.
    bool isPlayerLoginGuide = false;
};
