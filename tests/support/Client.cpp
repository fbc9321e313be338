/*
 * Runs the whole client inside a test. `create` builds it on the fake platform together with a
 * screen driver, `launch` starts it, and `quit` takes both down again. The login helpers work
 * through the screen alone, typing into and tapping on named items, while `ScriptedClient` also
 * supplies the replies of the server.
 */
#include "support/Client.h"

#include "app/Marivend.h"
#include "kit/controls/Html.h"

#include <QCoreApplication>
#include <QQuickWindow>

using namespace std::chrono_literals;

Client::Client() = default;

Client::~Client()
{
    // The fake platform is a base class and so still lives here, while the members of a derived
    // fixture are already gone.
    quit();
}

void Client::create(Run run)
{
    quit();
    m_application = std::make_unique<Marivend>(platform(), config, storePath);
    m_application->window().resize(windowSize);
    m_screen = std::make_unique<ScreenDriver>(m_application->window(), clock);
    // `settle` goes on turning the event loop for as long as this says true.
    m_screen->isNetworkBusy = [this] { return isNetworkBusy(); };

    if (run == Run::Returning) {
        using namespace StoreKey;
        for (const Key flag :
             {notFirst, initGuide, guideRegister, playerGameFirst, bankerMemberManageFirst, bankerAddedMemberFirst,
              bankerCaiWuFirst, bankerGameSettingFirst, bankerMemberSettingFirst, bankerAddChildMemberFirst})
            core().store.setOnce(flag);
    }
}

void Client::launch()
{
    // A client that the test made itself, perhaps for a first run, is kept.
    if (!m_application)
        create();
    m_application->start();
    m_application->window().requestActivate();
    screen().advance(500ms);
}

void Client::quit()
{
    if (m_application) {
        core().platform.socket.close();
        m_application->stop();
        // Qt 6.4's software renderer frees textures only while it draws, and would leak the last ones. Rows of lists
        // and what the first drawing lets go are deleted late, so their pictures need a second round.
        for (int round = 0; round < 2; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_application->window().releaseResources();
            m_application->window().grabWindow();
        }
    }
    // The application goes first, while the animation driver that its window runs on still exists.
    m_application.reset();
    m_screen.reset();
}

void Client::submitLogin(const QString &account, const QString &password)
{
    screen().type("InitFace/txt_un", account);
    screen().type("InitFace/txt_pw", password);
    screen().tap("btn_login");
}

void Client::enterTrial(LoginType type)
{
    openLoginForm();
    screen().tap("btn_touristLogin");
    screen().tap(type == LoginType::BankerTrial ? "btn_Banker" : "btn_Player");
}

QString Client::messageBox()
{
    if (!screen().shows("MessageBox"))
        return {};
    return screen().text("MessageBox/lbl_title") + u'|'
           + Html{screen().text("MessageBox/txt").replace("<br>", "\n")}.plainText();
}

Context &Client::context()
{
    return m_application->context();
}

void ScriptedClient::openLoginForm()
{
    launch();
    // The request must already be in flight. If it is not, the assertion leaves this function but
    // not its caller.
    ASSERT_TRUE(http.answer("/mvdVersion/config.txt", "{}"));
    // Until the form has faded in and the toast of the connection has gone.
    screen().advance(5s);
}

void ScriptedClient::logIn(const Json &account)
{
    openLoginForm();
    submitLogin(account["un"].text(), "123456");
    server.answer(CommandOfCommon::LOGIN, QJsonObject{{"f", 0}, {"p", account.value()}});
    // This runs what is due without moving the clock, so the test begins at the moment of the
    // reply.
    screen().settle();
}
