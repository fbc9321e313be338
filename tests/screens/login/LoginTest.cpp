/*
 * Follows the client from its start to a logged-in room: the intro, the update offer, the login
 * form with its refusals, the reconnect, the trial and the exit question. Each create() makes a
 * new client, so a test can check what outlives a restart. The Login tests talk to a server that
 * answers by itself, while the OfflineLogin tests decide how the socket and the web request turn
 * out. Release, which reads the published version and address, is tested without any client.
 */
#include "screens/login/Release.h"
#include "support/StandInClient.h"

#include <QDirIterator>
#include <QTemporaryDir>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Login : public StandInClient
{
protected:
    // Has to come before the first client is created, so that every client of the test reads and
    // writes the same file.
    void keepStoreOnDisk() { storePath = folder.filePath("mvdGame2.json"); }

    // QTemporaryDir deletes the folder and the store in it when the fixture is destroyed.
    const QTemporaryDir folder;
};

TEST_F(Login, TheFirstRunLeadsThroughTheIntroOnce)
{
    keepStoreOnDisk();
    create(Run::First);
    core().store.setOnce(StoreKey::initGuide);
    launch();
    // During the intro the back key asks nothing; on the login form it brings up the exit
    // question.
    screen().backKey();
    EXPECT_EQ(messageBox(), "");

    for (const char *page : {"intro-1", "intro-2"}) {
        screen().screenshot(page);
        screen().advance(1s);
        // A drag of 200 to the left turns to the next page, and the wait after it lets the page
        // come to rest.
        screen().drag("vs", {-200, 0});
        screen().advance(1s);
    }
    screen().screenshot("intro-3");
    screen().resize({720, 960});
    EXPECT_LE(screen().geometry("btn_start").bottom(), 960) << "the only way on must fit the widest canvas";
    screen().tap("btn_start");
    screen().advance(6s);
    screen().screenshot("login");
    EXPECT_EQ(screen().text("lbl_versionNumber"), "版本：1.0.0");
    submitLogin("banker", "123456");
    EXPECT_TRUE(screen().shows("BankerGameView"));

    // Again a first run, but on the same store: what the first client saved is what now skips the
    // intro.
    create(Run::First);
    launch();
    EXPECT_TRUE(screen().shows("InitFace"));
}

TEST_F(Login, EachRefusalHasItsText)
{
    openLoginForm();
    // One account is too short and one password is too short. Both get the text of a real refusal,
    // though neither is sent.
    for (const auto &[account, password] : {std::pair{"b", "123456"}, {"banker", "12345"}}) {
        submitLogin(account, password);
        EXPECT_EQ(screen().text("lbl_error"), "账号或密码错误！");
    }
    EXPECT_THAT(takeCodes(), IsEmpty());

    const char *noRight = "没有该游戏的登陆权限，请联系房主获取权限";
    // Code 113 has no text of its own. Coming after 103, it also shows that the earlier message
    // has been cleared.
    for (const auto &[failure, text] : {std::pair{102, "账号或密码错误！"},
                                        {103, "账号或密码错误！"},
                                        {113, ""},
                                        {112, "该账号已在其他地方登录"},
                                        {105, noRight},
                                        {114, noRight}}) {
        server.refuse(CommandOfCommon::LOGIN, failure);
        submitLogin("banker", "123456");
        EXPECT_EQ(screen().text("lbl_error"), text) << failure;
    }
    screen().screenshot("login-refused");
}

TEST_F(Login, EnterMovesOnAndLogsIn)
{
    openLoginForm();
    screen().type("txt_un", "player1");
    screen().key(Qt::Key_Return);
    // The digits go in as key presses and not through type(), so they land in the password only if
    // Enter has moved the focus there.
    for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6})
        screen().key(digit);
    EXPECT_EQ(screen().property("txt_pw", "displayText"), "••••••");
    screen().key(Qt::Key_Return);
    EXPECT_TRUE(screen().shows("PlayerGameView"));
    // The bar at the bottom belongs to the banker's views.
    EXPECT_FALSE(screen().shows("BottomButtonBar"));
}

TEST_F(Login, ARememberedPasswordComesBackAndIsNowhereOnDisk)
{
    keepStoreOnDisk();
    openLoginForm();
    // The box has to be ticked before the login for the password to be kept.
    screen().tap("saveCBox");
    submitLogin("banker", "123456");

    // A trial in between must not erase it.
    create();
    openLoginForm();
    // The name is typed but never submitted, so it may not replace the remembered one either.
    screen().type("txt_un", "someone");
    screen().tap("btn_touristLogin");
    screen().tap("btn_Player");

    create();
    openLoginForm();
    EXPECT_EQ(screen().text("txt_un") + '/' + screen().text("txt_pw"), "banker/123456");
    EXPECT_TRUE(screen().property("saveCBox", "checked").toBool());

    // Hidden files are searched too, as the password might sit in a file beside the store.
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden);
    // Without this an empty folder would pass, since the loop would have nothing to check.
    ASSERT_TRUE(files.hasNext());
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // Looks for the text as it is, as Base64 ("MTIzNDU2") and as hex ("313233343536").
        for (const QByteArray &form :
             {QByteArray("123456"), QByteArray("123456").toBase64(), QByteArray("123456").toHex()})
            EXPECT_FALSE(content.contains(form));
    }
}

TEST_F(Login, ADroppedConnectionThatComesBackLogsInAgain)
{
    logIn("player1");
    server.drop();
    screen().settle();
    EXPECT_EQ(screen().text("lbl_msg"), "连接中断！");
    // The short message comes first; the window for the reconnect is up by 300 ms.
    screen().advance(300ms);
    screen().screenshot("reconnecting");
    EXPECT_TRUE(screen().shows("ReconnectWin"));

    screen().advance(1s);
    EXPECT_FALSE(screen().shows("ReconnectWin"));
    // Only the first request is compared, since the room may ask for more once the login is
    // through. It repeats the password typed at the start.
    EXPECT_EQ(takeRequests().at(0), (ScriptedServer::Request{1002, R"({"un": "player1", "ps": "123456"})"_json}));
    EXPECT_EQ(screen().text("lbl_un"), "player1");
}

TEST_F(Login, ADroppedConnectionThatStaysAwayEndsOnTheLoginScreen)
{
    logIn("banker");
    // The server stops listening before the drop; in the other order the client could get back in.
    server.stopListening();
    server.drop();
    screen().advance(6s);
    EXPECT_EQ(messageBox(), "提示|连接中断,请检查网络！");
    EXPECT_TRUE(screen().shows("InitFace"));

    // The server has to listen again before the box is closed, because the login that follows
    // needs a connection.
    server.listen();
    screen().tap("okayBtn");
    screen().advance(2s);
    submitLogin("banker", "123456");
    EXPECT_TRUE(screen().shows("BankerGameView"));
}

TEST_F(Login, ANewerVersionIsOfferedOnAPhone)
{
    config.androidUpdateUrl = QUrl("https://example.test/android");
    config.iosUpdateUrl = QUrl("https://example.test/ios");
    // The tag is part of the version on purpose: it has to appear in the box letter for letter.
    // The odd fourth part does not keep 1.3.0 from counting as newer than 1.0.0.
    server.setNewestVersion("1.3.0.<b>x");

    // The device code decides which of the two addresses is opened; the list after the loop also
    // checks their order.
    for (const char *code : {"AND", "IOS"}) {
        device.code = code;
        create();
        launch();
        EXPECT_EQ(messageBox(), "版本升级|版本有更新，是否升级到最新版本 v1.3.0.<b>x?");
        screen().tap("yesBtn");
        screen().advance(2s);
        EXPECT_EQ(screen().text("lbl_state"), "正在后台下载安装文件，请等待下载完成后安装!");
    }
    EXPECT_THAT(device.opened, ElementsAre(config.androidUpdateUrl, config.iosUpdateUrl));

    // Declined, the client connects to the server that the file names.
    server.setNewestVersion("1.3.0");
    // With a useless port in the client's own settings, the success text can come only from the
    // address in the file.
    config.socketPort = 1;
    create();
    launch();
    screen().screenshot("login-update");
    screen().tap("noBtn");
    EXPECT_EQ(screen().text("lbl_state"), "连接服务器成功！");
}

TEST(Release, IsReadOnlyFromAWholeSectionOfAPhone)
{
    // Files the section under the same platform that is then asked for, so the "linux" case fails
    // because of the platform and not for want of a section.
    const auto read = [](const char *section, const char *platform = "ios") {
        return Release::from(QJsonObject{{platform, operator""_json(section, strlen(section)).value()}}, platform);
    };
    // A port given as text is accepted. If reading failed, value_or() would turn it into a wrong
    // port instead of an access to an empty optional.
    EXPECT_EQ(read(R"({"host": "h", "port": "9960", "version": "1.0.0"})").value_or(Release()).port, 9960);
    EXPECT_FALSE(read(R"({"host": "h", "port": 9960, "version": "1.0.0"})", "linux"));
    // In turn: no host, no version, a port below and one above the range 1 to 65535, a port that
    // is no number, and a section that is no object.
    for (const char *broken :
         {R"({"port": 1, "version": "1"})", R"({"host": "h", "port": 1})",
          R"({"host": "h", "port": 0, "version": "1"})", R"({"host": "h", "port": 65536, "version": "1"})",
          R"({"host": "h", "port": "x", "version": "1"})", "[]"})
        EXPECT_FALSE(read(broken)) << broken;

    // Parts are compared as numbers from the left: 1.2.11 beats 1.2.10, and 0.99.99 loses on its
    // first part. A version with a part missing or not numeric is never newer, even if it starts
    // with 2.
    for (const auto &[newest, newer] : {std::pair{"1.3.0", true},
                                        {"1.2.11", true},
                                        {"1.2.10", false},
                                        {"0.99.99", false},
                                        {"2.0", false},
                                        {"2.x.0", false}})
        EXPECT_EQ(Release{.version = newest}.isNewerThan("1.2.10"), newer) << newest;
}

using OfflineLogin = ScriptedClient;

TEST_F(OfflineLogin, TheFormAppearsWithinASecondAndLeadsToTheTrial)
{
    socket.attempts = FakeSocket::Attempts::Fail;
    launch();
    // The request for the version file ends with nothing to read, and up to the check below no
    // address has been dialled.
    http.answer("/mvdVersion/config.txt", HttpAnswer());
    screen().screenshot("login-starting");
    screen().advance(500ms);
    EXPECT_EQ(screen().text("lbl_error"), "连接服务器失败，请检查网络!");
    EXPECT_THAT(socket.dialled, IsEmpty());

    screen().advance(1s);
    screen().tap("btn_touristLogin");
    EXPECT_FALSE(screen().shows("txt_un"));
    screen().screenshot("trial-chooser");
    // Goes back from the chooser to the form, which the login below needs.
    screen().tap("fanhung");

    // The attempt to log in starts a new round of connecting, which ends in an error after some
    // seconds.
    submitLogin("banker", "123456");
    EXPECT_EQ(screen().text("lbl_msg"), "连接中断，重连中..");
    screen().advance(6s);
    EXPECT_EQ(screen().text("lbl_error"), "与服务器连接中断！");

    screen().tap("btn_touristLogin");
    screen().tap("btn_Banker");
    // The trial opens without a server, and its bar has two entries only.
    EXPECT_THAT(screen().texts("BottomButtonBar"), ElementsAre("游戏房间", "功能"));
}

TEST_F(OfflineLogin, TheBackKeyAsksBeforeItExits)
{
    openLoginForm();
    screen().key(Qt::Key_Escape);
    EXPECT_EQ(messageBox(), "退出游戏|确定退出游戏？");
    screen().screenshot("login-exit");
    screen().tap("cancelBtn");
    EXPECT_FALSE(device.exited);
    // The back key of the device has to ask the same question as Escape, and only its okay button
    // exits.
    screen().backKey();
    screen().tap("okayBtn");
    EXPECT_TRUE(device.exited);
}

} // namespace
