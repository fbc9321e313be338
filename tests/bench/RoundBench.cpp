// Every frame of whole rounds: the messages and taps that led to it, bindings, animations, painting and flush.

#include "bench/Frames.h"
#include "support/StandInClient.h"

using namespace std::chrono_literals;

namespace {

// Time on the manual clock, by which each step moves the screen on. The budget below is for real
// time, as the stopwatch measures it.
constexpr Milliseconds frameInterval = 16ms;
// At 16 ms a frame this is a bet every 480 ms.
constexpr int framesBetweenBets = 30;
constexpr double frameBudget = 16.7;

class Round : public StandInClient
{
protected:
    // In the order in which nextPhase() leads through them. The loop in playRound() only keeps
    // step with the server, so a round must start in Ready.
    enum Phase { Ready, Betting, BettingOver, Result };

    /// `bet` is called twice a second while betting is open.
    void measure(const std::string &role, const std::function<void()> &bet)
    {
        Frames frames(context());
        // Gets the frame that the login left due out of the way before the first sample.
        frames.draw();
        Samples slowest;
        Samples typical;
        for (int round = 0; round < 5; ++round) {
            const Samples times = playRound(frames, bet);
            // One figure per round, of which the median counts, so a single disturbed round does
            // not decide.
            slowest.push_back(percentile(times, 0.99));
            typical.push_back(median(times));
        }
        Report::row("frame time through a round, " + role, Report::figure(median(slowest), "ms at 99 %"),
                    Report::figure(median(typical), "ms, median frame"), "under 16.7 ms",
                    median(slowest) < frameBudget);
    }

private:
    Samples playRound(Frames &frames, const std::function<void()> &bet)
    {
        Samples times;
        for (const Phase phase : {Ready, Betting, BettingOver, Result}) {
            // Whole frames only: a phase of 1000 ms has 62. The duration is asked anew because the
            // server has moved on by then.
            const auto count = Milliseconds(server.phaseDuration()) / frameInterval;
            for (int frame = 1; frame <= count; ++frame) {
                const auto time = frames.time([&] {
                    // The last frame of a phase carries the change to the next, so its cost is
                    // measured too.
                    if (frame == count)
                        server.nextPhase();
                    else if (phase == Betting && frame % framesBetweenBets == 0)
                        bet();
                    screen().advance(frameInterval);
                });
                // Steps that drew nothing are left out, as they would pull the median down.
                if (time)
                    times.push_back(*time);
            }
        }
        return times;
    }
};

TEST_F(Round, Player)
{
    logIn("player1");
    screen().tap("coin2");
    // Looked up beforehand, to keep the search out of the frame times.
    QList<QPointF> zones;
    for (int zone = 1; zone <= 6; ++zone)
        zones.append(screen().geometry("zone" + QString::number(zone)).center());

    int bets = 0;
    measure("player", [&] { screen().tapAt(zones[bets++ % zones.size()]); });
    // Had taps gone astray, the rounds would have been measured with less work than meant.
    EXPECT_EQ(std::ranges::count(takeCodes(), CommandOfGame::BET), bets);
}

TEST_F(Round, Banker)
{
    logIn("banker");
    measure("banker", [this] { server.betAtRandom(); });
}

} // namespace
