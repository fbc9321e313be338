#include "support/StandInClient.h"

using namespace std::chrono_literals;

using Login = StandInClient;

TEST_F(Login, Smoke)
{
    openLoginForm();
    screen().screenshot("login");
    screen().backKey();
    screen().screenshot("login-exit");
    screen().tap("cancelBtn");
    screen().tap("lbl_zhuCe");
    screen().tap("cpn_toggleswitch");
    screen().advance(1s);
    screen().tap("btn_ok");
    screen().screenshot("register");
    screen().tap("btn_cancel");
    screen().tap("btn_touristLogin");
    screen().screenshot("trial-chooser");
    screen().tap("fanhung");
    submitLogin("banker", "123456");
    screen().tap("BottomButtonBar/tab3");
    screen().screenshot("bar");
}
