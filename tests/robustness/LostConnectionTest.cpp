#include "kit/stage/MyBaseView.h"
#include "kit/stage/ViewNavigator.h"
#include "robustness/Robustness.h"

using namespace std::chrono_literals;

namespace {

enum class Trouble { DropsAndReturns, DropsForGood, GoesSilent };

class LostConnection : public Robustness
{
protected:
    /// Lets the trouble run its course, and ends it.
    void suffer(Trouble trouble)
    {
        if (trouble == Trouble::DropsForGood)
            server.stopListening();
        if (trouble == Trouble::GoesSilent)
            server.goSilent();
        else
            server.drop();
        screen().advance(trouble == Trouble::DropsAndReturns ? 1100ms : 15s);

        server.resume();
        if (trouble == Trouble::DropsForGood)
            server.listen();
    }

    static constexpr std::array troubles{Trouble::DropsAndReturns, Trouble::DropsForGood, Trouble::GoesSilent};
};

class InTheRoom : public LostConnection, public testing::WithParamInterface<const char *>
{
};

TEST_P(InTheRoom, EndsInTheRightStateOrOnTheLoginScreen)
{
    const char *betting = QString(GetParam()) == "banker" ? "下分中" : "请下分";
    for (const Trouble trouble : troubles) {
        for (const char *phase : {"准备中", betting, "待开奖", "开奖中"}) {
            SCOPED_TRACE(testing::Message() << phase << ", trouble " << int(trouble));
            goTo({"GameFace", GetParam(), ""});
            const QString round = screen().text("cpn_top/lbl_inning");
            suffer(trouble);

            if (trouble == Trouble::DropsAndReturns) {
                EXPECT_EQ(screen().text("cpn_top/lbl_inning"), round);
                EXPECT_EQ(context().navigator.activeView()->property("phaseWord").toString(), phase);
            } else {
                EXPECT_TRUE(screen().shows("btn_login"));
                EXPECT_EQ(messageBox(), trouble == Trouble::DropsForGood ? "提示|连接中断,请检查网络！" : "");
                EXPECT_FALSE(audio.playing.values().contains("dida") || device.awake);
            }
            server.nextPhase();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RobustnessOfRounds, InTheRoom, testing::Values("player1", "banker"),
                         [](const auto &account) { return account.param; });

class UnderADialog : public LostConnection, public testing::WithParamInterface<Place>
{
};

TEST_P(UnderADialog, EndsLoggedInAgainOrOnTheLoginScreen)
{
    for (const Trouble trouble : troubles) {
        SCOPED_TRACE(int(trouble));
        goTo(GetParam());
        suffer(trouble);
        const bool loggedIn = trouble == Trouble::DropsAndReturns && *GetParam().account;
        EXPECT_TRUE(screen().shows(loggedIn ? "GameFace" : "InitFace"));
        EXPECT_EQ(core().session.player.un, loggedIn ? GetParam().account : "");
        EXPECT_TRUE(getBackToLogin());
    }
}

INSTANTIATE_TEST_SUITE_P(RobustnessOfDialogs, UnderADialog, testing::ValuesIn(Place::dialogs()),
                         testing::PrintToStringParamName());

} // namespace
