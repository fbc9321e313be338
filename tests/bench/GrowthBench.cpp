// Whether memory stays level over a long run. The stand-in server shares the process, so its books count too.

#include "bench/Frames.h"
#include "bench/Process.h"
#include "core/Notices.h"
#include "kit/Routes.h"
#include "kit/stage/Stage.h"
#include "screens/login/TipsView.h"
#include "standin/Seed.h"
#include "support/StandInClient.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int warmUp = 20;
/// The allocator gives memory back by fits and starts, so a level is the median of the last few readings.
constexpr int readingsPerLevel = 10;

// A tour is steps between spaces: a control to tap, or INPUT=TEXT to type. "tabN" is on the top bar, "barN" below.

constexpr auto loginTour = "btn_touristLogin fanhung lbl_zhuCe cpn_toggleswitch btn_cancel "
                           "lbl_findPw txt_username=banker btn_ok txt_answer=0808 btn_ok btn_cancel";

constexpr auto playerTour = "btn_function btn_accountInfo btn_back btn_gameHelp tab1 tab2 tab3 btn_back "
                            "btn_opinion btn_replies btn_back btn_back "
                            "btn_finance tab1 row0/btn_result btn_back tab3 btn_back btn_back "
                            "btn_changePassword btn_cancel btn_changeAccount cancelBtn";

constexpr auto bankerTour =
    "lbl_winRank tab1 bar2 lbl_playerCount "
    "bar0 tab1 btn_cancel tab2 btn_win btn_back btn_back btn_tongBu btn_cancel row0/btn_del btn_cancel "
    "row0/lbl_name btn_ps btn_cancel btn_nn btn_cancel btn_gg btn_cancel btn_zc btn_cancel0 btn_sb btn_cancel1 "
    "btn_sp btn_cancel3 btn_rm btn_cancel2 btn_dongtai btn_back btn_caiwu tab3 "
    "bar1 btn_shijian btn_cancel btn_qian btn_cancel btn_xiazhu btn_cancel "
    "bar3 row1/btn_result row0/btn_result btn_back btn_back tab1 row0/btn_result btn_back tab4 tab5 "
    "bar4 btn_accounts btn_back btn_marquee btn_back btn_help tab1 tab2 tab3 btn_back btn_loginout cancelBtn";

class Growth : public StandInClient
{
protected:
    /// Reports the memory after `more` repeats against that after the warm-up.
    void measure(const std::string &what, int more, const std::function<void(int)> &repeat)
    {
        m_frames.emplace(context());
        Samples readings;
        for (int count = 1; count <= warmUp + more; ++count) {
            repeat(count);
            ASSERT_FALSE(HasFailure());
            server.takeRequests();
            server.takeWebRequests();
            audio.played.clear();
            audio.playing.clear();
            readings.push_back(residentMemory(QCoreApplication::applicationPid()));
        }
        const auto levelAt = [&](int count) {
            return median({readings.begin() + count - readingsPerLevel, readings.begin() + count});
        };
        Report::ratio("memory after " + std::to_string(more) + " more " + what,
                      {levelAt(warmUp + more), levelAt(warmUp)}, "MiB", "after " + std::to_string(warmUp), 1.05);
    }

    void watch(Milliseconds duration)
    {
        screen().advance(duration);
        m_frames->draw();
    }

    void playRound(const std::function<void()> &bet)
    {
        server.nextPhase();
        watch(1s);
        for (int bets = 0; bets < 3; ++bets) {
            bet();
            watch(300ms);
        }
        server.nextPhase();
        watch(2s);
        server.nextPhase();
        for (int part = 0; part < 7; ++part)
            watch(2s);
        server.nextPhase();
        watch(3s);
    }

    /// What no tap of a returning user leads to. The logout closes them.
    void openNotices()
    {
        for (int guide = 0; guide <= static_cast<int>(Route::Guide::PlayerGame); ++guide) {
            context().routes.openGuide(static_cast<Route::Guide>(guide));
            watch(600ms);
        }
        core().notices.showReconnecting();
        core().notices.demandPasswordChange();
        watch(600ms);
        core().notices.closeReconnecting();
    }

    void showIntro()
    {
        const auto intro = context().make<TipsView>();
        intro->addToScreen(context().stage.layer(Stage::Layer::MainView));
        watch(600ms);
        intro->removeFromScreen();
    }

    void tour(const QString &steps)
    {
        for (QString step : steps.split(u' ')) {
            SCOPED_TRACE(qPrintable(step));
            if (step.startsWith(u"tab"))
                step.prepend(u"cpn_topBtnBar/");
            else if (step.startsWith(u"bar"))
                step.replace(u"bar"_s, u"BottomButtonBar/tab"_s);

            if (step.contains(u'='))
                screen().type(step.section(u'=', 0, 0), step.section(u'=', 1));
            else
                screen().tap(step);
            watch(600ms);
            ASSERT_FALSE(HasFailure());
        }
    }

private:
    std::optional<Frames> m_frames;
};

TEST_F(Growth, PlayerRounds)
{
    logIn("player1");
    screen().tap("coin2");
    measure("rounds, player", 500, [this](int round) {
        playRound([&] { screen().tap(u"zone%1"_s.arg(round % 6 + 1)); });
        EXPECT_THAT(takeCodes(), testing::Contains(CommandOfGame::BET));
    });
}

TEST_F(Growth, BankerRounds)
{
    logIn("banker");
    measure("rounds, banker", 500, [this](int) { playRound([this] { server.betAtRandom(); }); });
}

TEST_F(Growth, Logins)
{
    openLoginForm();
    measure("logins", 200, [this](int login) {
        const bool asBanker = login % 2 == 0;
        // The tours count on the records of the first day, which the logins would outlast.
        clock.setWallTime(ManualClock::defaultStart + login * 1000);
        showIntro();
        tour(loginTour);
        submitLogin(asBanker ? "banker" : "player1", standin::seededPassword);
        watch(1s);
        // The banker's way to the ranking is the name of the last round's winner.
        server.setNextDice(1, 2, 3);
        playRound([this] { server.betAs("player2", 1, 10); });
        tour(asBanker ? bankerTour : playerTour);
        openNotices();
        core().returnToLogin();
        watch(5s);
    });
}

} // namespace
