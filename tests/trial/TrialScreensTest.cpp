#include "core/model/Vocabulary.h"
#include "support/Client.h"

#include <QLocale>

#include <set>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// A round's timetable, counted from its start.
constexpr Milliseconds bettingOpens = 200ms;
constexpr Milliseconds bettingEnds = 10'200ms;
constexpr Milliseconds resultFalls = 14'200ms;
constexpr Milliseconds resultShows = 24'200ms;
constexpr Milliseconds roundLength = 32'200ms;

constexpr Milliseconds firstRoundDelay = 100ms;
constexpr Milliseconds entryDelay = 500ms;
constexpr Milliseconds viewTransition = 250ms;

using Faces = std::array<int, 3>;

/// A trial on the real screens. The test knows the timetable by itself, and loads the dice.
class TrialOnScreen : public ScriptedClient
{
protected:
    void enter(LoginType role)
    {
        enterTrial(role);
        noteLogin();
        screen().advance(entryDelay);
    }

    void noteLogin() { m_firstRound = clock.elapsed() + firstRoundDelay; }
    Milliseconds timeInRound() const { return (clock.elapsed() - m_firstRound + roundLength) % roundLength; }
    /// How long until that moment of a round next comes.
    Milliseconds timeTo(Milliseconds moment) const
    {
        return (moment - timeInRound() + roundLength - 1ms) % roundLength + 1ms;
    }

    /// Goes on to the next result, which has these dice.
    void throwDice(const Faces &dice)
    {
        skip(timeTo(resultFalls) - 1ms);
        for (const int face : dice)
            random.upcoming.append((face - 0.5) / 6);
        skip(1ms);
    }

    /// Lets time pass at one stroke, without drawing the frames on the way. The decorations stand still.
    void skip(Milliseconds duration)
    {
        clock.advance(duration);
        screen().settle();
    }

private:
    Milliseconds m_firstRound{};
};

TEST_F(TrialOnScreen, TheBankerWatchesARoundAndKeepsItsResultThroughTheMenu)
{
    enter(LoginType::BankerTrial);
    EXPECT_THAT(screen().texts("cpn_top"), ElementsAre("房主:Banker", "输赢:0", "第0011局"));
    EXPECT_EQ(screen().text("lbl_playerCount"), "20");

    // The pool's first two picks both fall on the chicken.
    random.upcoming = {0, 0.99, 0, 0.5};
    screen().advance(400ms);
    EXPECT_EQ(screen().text("lbl_ji"), "74");
    EXPECT_EQ(screen().text("lbl_betGold"), "74");
    screen().advance(7s);
    screen().screenshot("trial-banker");

    throwDice({5, 2, 2});
    skip(timeTo(resultShows));
    EXPECT_EQ(screen().property("cpn_diceShow/die2", "face"), 5);
    EXPECT_EQ(screen().text("cpn_stateTip"), "本局总输赢: +277");
    EXPECT_EQ(screen().text("lbl_btr"), "输赢:+277");

    screen().tap("BottomButtonBar/tab1");
    ASSERT_TRUE(screen().shows("BankerFunctionView"));
    throwDice({1, 1, 1});
    screen().tap("BottomButtonBar/tab0");
    screen().advance(entryDelay);
    EXPECT_THAT(screen().texts("cpn_top"), ElementsAre("房主:Banker", "输赢:+716", "第0012局"));
}

/// A player whose every step is entered into books of the test's own, and checked against the panel.
class TrialPlayer : public TrialOnScreen
{
protected:
    struct Coin
    {
        int number;
        int points;
    };
    static constexpr std::array coins{Coin{1, 1},    Coin{4, 50},   Coin{6, 500},
                                      Coin{8, 2000}, Coin{9, 5000}, Coin{10, 10'000}};

    static int multiple(int zone, const Faces &dice)
    {
        if (zone < 10) {
            const auto hits = static_cast<int>(std::ranges::count(dice, zone));
            return hits > 0 ? hits : -1;
        }
        const QSet<int> shown(dice.begin(), dice.end());
        if (!shown.contains({zone / 10, zone % 10}))
            return -1;
        return shown.size() == 3 ? 5 : 8;
    }

    static QString grouped(qint64 points) { return QLocale(QLocale::English).toString(points); }
    qint64 staked() const { return std::accumulate(stakes.begin(), stakes.end(), qint64(0)); }
    qint64 available() const { return balance - staked(); }

    void check()
    {
        if (!inRoom)
            return;
        EXPECT_EQ(screen().text("lbl_ug"), grouped(available() - unrevealed.score));
        const qint64 result = today - unrevealed.result;
        EXPECT_EQ(screen().text("cpn_playerInfo/lbl_tr"), (result > 0 ? "+" : "") + grouped(result));
    }

    /// Lets time pass, settling each round that ends and checking on both sides of the moment that it shows.
    void wait(Milliseconds duration)
    {
        for (const Milliseconds end = clock.elapsed() + duration; clock.elapsed() < end; check()) {
            const Milliseconds step =
                std::min({end - clock.elapsed(), timeTo(resultFalls), timeTo(resultShows - 1ms), timeTo(resultShows)});
            if (step == timeTo(resultFalls))
                settleRound();
            else
                skip(step);
            if (timeInRound() == resultShows)
                unrevealed = {};
        }
    }

    qint64 resultOf(const Faces &dice) const
    {
        qint64 result = 0;
        for (const auto &[zone, stake] : stakes.asKeyValueRange())
            result += stake * multiple(zone, dice);
        return result;
    }

    void settleRound()
    {
        // A throw that would make the player too rich ever to run short again is thrown anew.
        Faces dice{};
        int tries = 20;
        do
            std::ranges::generate(dice, [this] { return chance.bounded(1, 7); });
        while (balance + resultOf(dice) > 150'000 && --tries > 0);
        throwDice(dice);

        const qint64 result = resultOf(dice);
        unrevealed = {.score = staked() + result, .result = result};
        balance += result;
        today += result;
        ++roundsSettled;
        seen.insert(stakes.isEmpty() ? "idle round" : !inRoom ? "result in the menu" : result > 0 ? "win" : "loss");
        stakes.clear();
    }

    /// False when the bet is refused, and the offer then shows.
    bool bet(const Coin &coin, int zone)
    {
        const QString name = "coin" + QString::number(coin.number);
        if (!screen().property(name, "chosen").toBool())
            screen().tap(name);
        screen().tap("zone" + QString::number(zone));
        const bool covered = coin.points <= available();
        if (covered)
            stakes[zone] += coin.points;
        EXPECT_EQ(screen().shows("MessageBox"), !covered);
        check();
        return covered;
    }

    void answerOffer(bool accept)
    {
        screen().tap(accept ? "okayBtn" : "cancelBtn");
        balance += accept ? 100'000 : 0;
        seen.insert(!accept ? "offer declined" : unrevealed.score != 0 ? "top-up before a result shows" : "top-up");
        check();
    }

    /// A room that joins shows the books as they are, with no result held back.
    void rejoin()
    {
        wait(entryDelay);
        inRoom = true;
        unrevealed = {};
        check();
    }

    void visitMenu(Milliseconds duration)
    {
        screen().tap("btn_function");
        ASSERT_TRUE(screen().shows("PlayerFunctionView"));
        inRoom = false;
        const int roundsBefore = roundsSettled;
        wait(duration);
        if (chance.bounded(2) == 0) {
            screen().tap("btn_accountInfo");
            wait(viewTransition);
            EXPECT_EQ(screen().text("PlayerZhangHaoView/lbl_g"), grouped(available()));
            seen.insert(roundsSettled > roundsBefore ? "account page after a result" : "account page");
            screen().backKey();
            wait(viewTransition);
        }
        screen().backKey();
        rejoin();
    }

    /// The socket has connected anew, upon which the client logs in again.
    void reconnect()
    {
        core().bus.dispatchCommand(CommandOfComponent::CONNECT_SUCCESS, {}, Delivery::All);
        seen.insert(today != 0 ? "second login after results" : "second login");
        unrevealed = {};
        check();
        // The login's busy indicator comes up after its answer, and stays until a push or its time-out.
        wait(8s);
    }

    void startNewTrial()
    {
        screen().backKey();
        screen().tap("okayBtn");
        skip(2s);
        screen().advance(viewTransition);
        server.takeRequests();
        screen().tap("btn_touristLogin");
        screen().tap("btn_Player");
        noteLogin();
        seen.insert(stakes.isEmpty() ? "new trial" : "new trial in mid-round");
        stakes.clear();
        today = 0;
        inRoom = false;
        rejoin();
    }

    /// Mostly a face, since the pairs seldom win.
    int anyZone() { return ZoneCode::all.at(chance.bounded(chance.bounded(2) == 0 ? 6 : 21)); }

    void betAtRandom()
    {
        if (timeInRound() < bettingOpens || timeInRound() >= bettingEnds)
            wait(timeTo(bettingOpens + Milliseconds(chance.bounded(9000))));
        // Now and then the largest coin, until the balance is spent.
        const bool plunge = chance.bounded(6) == 0;
        const Coin coin = plunge ? coins.back() : coins.at(chance.bounded(int{coins.size()}));
        bool covered = bet(coin, anyZone());
        while (covered && plunge && !HasFailure())
            covered = bet(coin, anyZone());
        if (covered)
            return;
        // In turn, an offer is accepted at once, accepted while the dice roll, and declined.
        const int turn = offers++ % 3;
        if (turn == 1)
            wait(timeTo(resultFalls + 5s));
        answerOffer(turn != 2);
    }

    QRandomGenerator chance{6};
    qint64 balance = 10'000;
    qint64 today = 0;
    QMap<int, qint64> stakes;
    /// What the last result changed, until its sequence has run and the panel shows it.
    struct
    {
        qint64 score = 0;
        qint64 result = 0;
    } unrevealed;
    bool inRoom = true;
    int roundsSettled = 0;
    int offers = 0;
    /// The kinds of things that have happened.
    std::set<std::string> seen;
};

TEST_F(TrialPlayer, RunsShortAndIsOfferedATopUp)
{
    config.promotionUrl = QUrl("https://example.org/games");
    enter(LoginType::PlayerTrial);
    EXPECT_EQ(screen().text("lbl_un"), "游客");
    screen().advance(3s);
    bet(coins[3], ZoneCode::fish);
    bet(coins[2], ZoneCode::crab);
    bet(coins[2], ZoneCode::chicken);
    screen().advance(1s);
    screen().screenshot("trial-player");

    ASSERT_FALSE(bet(coins.back(), ZoneCode::money));
    EXPECT_EQ(messageBox(), "提示|您当前的分数不足,浏览我们的游戏，将可获得10万分数!");
    EXPECT_EQ(screen().text("okayBtn") + '|' + screen().text("cancelBtn"), "好,去浏览|取消");
    EXPECT_EQ(screen().text("lbl_betTip"), "超出自己的最大输分！");
    screen().screenshot("trial-offer");
    answerOffer(false);
    EXPECT_TRUE(device.opened.isEmpty());

    ASSERT_FALSE(bet(coins.back(), ZoneCode::money));
    answerOffer(true);
    EXPECT_EQ(screen().text("lbl_ug"), "107,000");
    EXPECT_THAT(device.opened, ElementsAre(config.promotionUrl));
    EXPECT_TRUE(bet(coins.back(), ZoneCode::money));
    EXPECT_EQ(screen().text("lbl_ug"), "97,000");
}

TEST_F(TrialPlayer, TheScoreShownAlwaysEqualsTheBooks)
{
    // Drawing takes most of the time.
    windowSize = {160, 240};
    enter(LoginType::PlayerTrial);
    for (int step = 0; step < 100 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        const int choice = chance.bounded(20);
        if (choice < 11)
            betAtRandom();
        else if (choice < 15)
            wait(Milliseconds(chance.bounded(40'000)));
        else if (choice < 18)
            visitMenu(Milliseconds(chance.bounded(300, 30'000)));
        else if (choice < 19)
            reconnect();
        else
            startNewTrial();
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"win", "loss", "result in the menu", "account page after a result",
                                             "top-up", "top-up before a result shows", "offer declined",
                                             "second login after results", "new trial in mid-round"}));
}

} // namespace
