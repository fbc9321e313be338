#pragma once

#include "standin/Payout.h"

#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <map>

namespace standin {

/// The numbers are those of `up` in a change record.
enum class Property {
    Password = 1,
    Nickname,
    Score,
    Credit,
    SingleMin,
    SingleMax,
    PairMin,
    PairMax,
    Remark,
    Status,
    SingleBase,
    PairBase,
    BlastBase,
};

struct Change
{
    qint64 time;
    Property property;
    QJsonValue before;
    QJsonValue after;
};

/// A personal base that defers to the room's.
inline constexpr double roomBase = -1;

struct Account
{
    int id = 0;
    int bankerId = 0; ///< The owner of the account's room: a banker's own id.
    QString name;
    QString nickname;
    QString password;
    QString question;
    QString answer;
    QString remark;
    double score = 0; ///< Stakes leave it when they are placed, as they do on the client.
    double credit = 0;
    double singleMin = 1;
    double singleMax = 1000;
    double pairMin = 1;
    double pairMax = 1000;
    double singleBase = roomBase;
    double pairBase = roomBase;
    double blastBase = roomBase;
    bool stopped = false;
    bool deleted = false; ///< Kept, so that old records still have a name.
    bool extra = false;   ///< Sits in the room without a client, to give the banker someone to watch.
    qint64 lastLogin = 0;
    QList<Change> changes; ///< Oldest first.

    bool isBanker() const { return id == bankerId; }
    double usableScore() const { return toCents(score + credit); }
};

/// One account's share of a round.
struct Wager
{
    ZoneAmounts stakes;
    ZoneAmounts results; ///< Empty until the round is settled.
};

struct Round
{
    int number = 0;
    qint64 time = 0;
    Dice dice{};
    std::array<int, 3> rolls{};
    QMap<int, Wager> wagers; ///< By member id.

    /// A member's own wager. A banker's is the other side of them all: the pool, and the results reversed.
    Wager wagerOf(const Account &account) const;
};

/// Score that a banker gave to a member or took back.
struct Transfer
{
    qint64 time;
    int memberId;
    double amount;
    double scoreAfter;
};

/// Stored and reported but never enforced, so that no test depends on its time of day.
struct Plan
{
    int opensAt = 8 * 3600;
    int closesAt = 18 * 3600;
    QList<int> weekDays{1, 2, 3, 4, 5, 6, 0};
    double maxWin = 500'000;
    double maxLoss = 200'000;
};

struct BetSettings
{
    int seconds = 30;
    double maxRoundLoss = 100'000;
    double maxZoneTotal = 20'000;
    Bases bases{1, 5, 8};
};

/// The numbers are those of `s` in the round state.
enum class Phase { Stopped = -1, Ready = 1, Betting, BettingOver, Result };

struct SubPlayer
{
    QString name;
    QString nickname;
};

struct Room
{
    int bankerId = 0;
    double creditPool = 1'000'000;
    Plan plan;
    BetSettings settings;
    QString notice;
    QList<SubPlayer> subPlayers;

    Phase phase = Phase::Stopped;
    qint64 phaseStart = 0;
    int phaseDuration = 0;
    Round round;

    QList<Round> history;      ///< The settled rounds, oldest first.
    QList<Transfer> transfers; ///< Oldest first.

    bool isOpen() const { return phase != Phase::Stopped; }
    bool hasUnsettledBets(int memberId) const { return phase != Phase::Result && round.wagers.contains(memberId); }
    int timeLeft(qint64 now) const;
};

/// A stretch of whole local days.
class Period
{
public:
    Period(QDate first, QDate last);
    static Period dayOf(qint64 time);

    QDate first() const { return m_first; }
    QDate last() const { return m_last; }
    qint64 start() const { return m_start; }
    bool contains(qint64 time) const { return m_start <= time && time < m_end; }

private:
    QDate m_first;
    QDate m_last;
    qint64 m_start;
    qint64 m_end;
};

struct Tally
{
    int rounds = 0;
    double staked = 0;
    double result = 0;
};

/// The books: every account and room. Figures that follow from the records are worked out from them on demand and so
/// cannot contradict them. References to accounts and rooms stay valid for good.
class World
{
public:
    Account &addBanker(const QString &name, const QString &password);
    Account &addMember(const Room &room, const QString &name, const QString &nickname, const QString &password);

    /// Null for an account that is unknown or deleted.
    Account *find(int id);
    Account *find(const QString &name);
    /// For an id taken from the books themselves.
    Account &account(int id) { return m_accounts.at(id); }

    std::map<int, Room> &rooms() { return m_rooms; }
    const std::map<int, Room> &rooms() const { return m_rooms; }
    Room &roomOf(const Account &account) { return m_rooms.at(account.bankerId); }
    QList<Account *> members(const Room &room);

    double creditHandedOut(const Room &room);
    double creditLeft(const Room &room) { return room.creditPool - creditHandedOut(room); }
    /// Over the settled rounds in which the account had something at stake.
    Tally tally(const Account &account, const Period &period);

    /// A negative amount takes a stake back.
    void stake(Account &member, int zone, double amount);
    void transfer(Account &member, double amount, qint64 time);
    /// Pays out the room's round by its dice and enters it in the history.
    void settle(Room &room);

private:
    std::map<int, Account> m_accounts;
    std::map<int, Room> m_rooms; ///< By banker id.
};

} // namespace standin
