#pragma once

/// The protocol's numbers that the stand-in uses; docs/protocol.md has them all. They are plain integers because
/// tests script the stand-in with any number they like, known or not.
namespace standin::code {

// Being unscoped and based on `int`, the names convert to plain numbers without a cast. Ready,
// Betting, BettingOver and Result are pushed in that order as a round runs.
enum : int {
    Heartbeat = 1001,
    Login = 1002,
    Register = 1003,
    Question = 1004,
    Answer = 1005,
    RecoverPassword = 1006,
    BalanceChanged = 1007,
    Feedback = 1008,
    NoticeChanged = 1009,
    SetNotice = 1010,
    Notice = 1011,

    AddMember = 2001,
    Member = 2002,
    UpdateMember = 2003,
    ResetMemberPassword = 2004,
    StopMember = 2005,
    EnableMember = 2006,
    DeleteMember = 2007,
    Members = 2008,
    ChangePassword = 2009,
    Standing = 2010,
    MembersInProfit = 2011,
    MembersInLoss = 2012,
    SearchMembers = 2013,
    Transfer = 2014,
    MemberCount = 2015,
    SubPlayers = 2016,
    Grant = 2017,
    AccountStopped = 2021,
    AccountDeleted = 2022,
    AccountChanged = 2023,

    Join = 3001,
    RoundState = 3002,
    SetPlan = 3003,
    OpenRoom = 3004,
    StopRoom = 3005,
    SetBetSettings = 3006,
    PastRounds = 3007,
    Bet = 3008,
    Pool = 3009,
    PlayersInRoom = 3010,
    Leave = 3011,
    Plan = 3012,
    BetSettings = 3013,
    RoomSwitched = 3014,
    RoundWinners = 3015,
    RoundLosers = 3016,
    CancelBet = 3017,
    BetSettingsChanged = 3018,
    Ready = 3021,
    Betting = 3022,
    BettingOver = 3023,
    Result = 3024,

    Days = 4001,
    Draws = 4002,
    Transfers = 4003,
    Bettors = 4004,
    MemberBets = 4005,
    Handovers = 4006,
    MemberDays = 4007,
    MemberDraws = 4008,
    MemberTransfers = 4009,
};

} // namespace standin::code

/// Values of `f`. Those above 100 mean something else in each module.
namespace standin::failure {

// Shared by all modules. None has to stay 0, the value that tells success.
enum General : int { None = 0, InvalidParameter = 1, NoPermission = 2, NotLoggedIn = 21, NoSuchPlayer = 22 };

// All four enums put their names straight into this namespace, so a name can be used only once
// even where numbers repeat: 104 is AccountExists here and CreditExceeded for members.
enum Common : int {
    UnknownAccount = 102,
    WrongPassword = 103,
    AccountExists = 104,
    NotABanker = 106,
    NoQuestion = 107,
    WrongAnswer = 108,
    NotAnswered = 109,
};

enum Member : int { MemberExists = 101, WrongOldPassword = 102, CreditExceeded = 104, MemberHasBets = 105 };

// Once a bet has passed the general checks, the croupier returns the first of these that applies,
// so a single number never tells of two reasons.
enum Game : int {
    AlreadyOpen = 101,
    NotBetting = 114,
    OverPairLimit = 116,
    OverSingleLimit = 117,
    NotJoined = 118,
    OverUsableScore = 119,
    OverZoneLimit = 120,
    BankerCannotBet = 122,
    AccountIsStopped = 127,
};

} // namespace standin::failure
