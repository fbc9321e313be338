/*
 * Brings the client up, switches its main view and reacts to the commands that concern the whole
 * application. `start()` shows the splash, and `init()` follows half a second later with the
 * commands, sound, heartbeat and the first real view. After that, login and logout commands swap
 * the login screen and the game. The session is the shared state: account pushes are merged into
 * it here before other parts are told.
 */
#include "app/Marivend.h"

#include "app/Backdrop.h"
#include "app/GameFace.h"
#include "app/LocationLookup.h"
#include "app/SplashScreen.h"
#include "core/web/Feedback.h"
#include "core/web/UserInfoWorker.h"
#include "kit/popups/MessageBox.h"
#include "platform/Device.h"
#include "screens/login/InitFace.h"
#include "screens/login/TipsView.h"

#include <QQuickWindow>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr Milliseconds splashDuration = 500ms;
constexpr Milliseconds locationDelay = 500ms;

struct Picture
{
    QLatin1StringView name;
    QSizeF size;
};

/// All that the first frame shows, at the sizes that BackdropForm.qml and Logo.qml give it, the slowest first.
constexpr Picture firstFrame[] = {
    {"login/logo"_L1, {600, 350}},
    {"login/sea"_L1, {720, 124}},
    {"backdrop/night"_L1, {720, 1136}},
    {"login/lantern"_L1, {240, 280}},
};

} // namespace

// `m_notices` and `m_trial` are declared after `m_core`, so they do not exist yet here. The core's
// constructor may keep the references but must not use them.
Marivend::Marivend(const Platform &platform, const Config &config, const QString &storePath)
    : m_core(platform, config, storePath, m_notices, m_trial)
{}

Marivend::~Marivend()
{
    // The screens go first, while everything that they use still stands.
    stop();
}

void Marivend::stop()
{
    // Null after an earlier `stop()`, so the destructor can safely run the same steps again.
    if (m_mainView)
        m_mainView->removeFromScreen();
    m_mainView.reset();
    m_backdrop.reset();
    m_notices.closeBusy();
    m_notices.closeReconnecting();
    m_popUps.clear();
    // Comes last, once the screens and pop-ups above have been let go.
    m_stage.deleteRetired();
}

void Marivend::start()
{
    // The first frame waits for its pictures, so they are drawn side by side while the forms load.
    for (const auto &[name, size] : firstFrame)
        m_stage.drawAhead(name, size);
    m_backdrop = m_context.make<Backdrop>();
    m_backdrop->addToScreen(m_stage.layer(Stage::Layer::Backdrop));
    changeMainView<SplashScreen>();
    m_stage.endDrawingAhead();
    window().show();
    m_clock.schedule(splashDuration, [this] { init(); });
}

void Marivend::init()
{
    // Commands are registered before the login screen can appear, so its outcome finds its
    // handlers.
    commandInit();
    connect(&m_core.platform.device, &Device::deactivated, this, &Marivend::onDeactivated);
    connect(&m_core.platform.device, &Device::activated, this, [this] { m_sounds.setActivate(true); });
    connect(&m_stage, &Stage::backKeyPressed, this,
            [this] { m_channel.dispatchCommand(CommandOfComponent::BACK_KEY_PRESSED); });

    m_heartbeat = std::make_unique<UserInfoWorker>(m_core);
    m_feedbackCheck = std::make_unique<CheckFeedback>(m_core);
    m_feedbackCheck->loadData();

    // Only a stored `false` turns the sound off; any other value leaves it on.
    m_sounds.setSoundOn(m_core.store.getValue(StoreKey::soundOn) != Json(false));
    m_sounds.setActivate(true);

    // When `setOnce` returns true, the tips come before the login. The splash is still the main
    // view, so `changeMainView` makes a new view and the connection gets no null.
    if (m_core.store.setOnce(StoreKey::notFirst))
        connect(changeMainView<TipsView>(), &TipsView::finished, this, &Marivend::enterLoginView);
    else
        enterLoginView();

    // The lookup keeps a reference to the heartbeat, which therefore has to be made earlier.
    m_clock.schedule(locationDelay, [this] {
        m_locationLookup =
            std::make_unique<LocationLookup>(m_core.platform.location, m_core.sysCap, *m_heartbeat, m_clock);
    });
}

void Marivend::commandInit()
{
    namespace Code = CommandOfComponent;
    m_channel.open();
    m_channel.addCommand(Code::LOGIN_SUCCESS, this, &Marivend::LOGIN_SUCCESS);
    m_channel.addCommand(Code::LOGIN_FAIL, this, &Marivend::logOut);
    m_channel.addCommand(Code::CONNECT_CUT_OUT, this, &Marivend::CONNECT_CUT_OUT);
    m_channel.addCommand(Code::LOGIN_OUT, this, &Marivend::logOut);
    m_channel.addCommand(CommandOfCommon::UPDATE_GOLD, this, &Marivend::mergeAccount);
    m_channel.addCommand(CommandOfMember::UPDATE_INFO_TIP, this, &Marivend::mergeAccount);
    m_channel.addCommand(CommandOfGame::UPDATE_BET_TIP, this, &Marivend::mergeAccount);
}

void Marivend::enterLoginView()
{
    changeMainView<InitFace>();
    m_routes.closeSpotlightGuide();
}

template <typename View>
View *Marivend::changeMainView()
{
    // Callers that use the result must allow for null, which means the view stays as it is.
    if (dynamic_cast<View *>(m_mainView.get()))
        return nullptr;
    if (m_mainView)
        m_mainView->removeFromScreen();

    const auto view = m_context.make<View>();
    // Releases the previous view, which was taken off the screen above. The new one is owned here,
    // so the returned pointer holds only until the next change.
    m_mainView = view;
    view->addToScreen(m_stage.layer(Stage::Layer::MainView));
    return view.get();
}

bool Marivend::showsLogin() const
{
    return dynamic_cast<InitFace *>(m_mainView.get()) != nullptr;
}

void Marivend::LOGIN_SUCCESS()
{
    // Without a user name in the session there is no account to enter the game with.
    if (m_core.session.player.un.isEmpty())
        return;
    m_backdrop->setInGame(true);
    // Null on a login after a reconnect: the running game view stays, and so does its bar.
    if (GameFace *gameFace = changeMainView<GameFace>())
        m_routes.setBottomBar(gameFace->bottomBar());
}

void Marivend::CONNECT_CUT_OUT(const Command &command)
{
    // The trial plays on without the server, and the login screen has no game to leave.
    if (m_core.session.loginInfo.isTrial() || showsLogin())
        return;
    // A command without data means that the retries ran out. The user then gets a box whose OK
    // connects again; with data the logout follows without one.
    const bool retriesRanOut = !command.data.exists();
    if (retriesRanOut) {
        auto *box = MessageBox::show(m_context, MessageBox::Type::OK, u"提示"_s, u"连接中断,请检查网络！"_s);
        box->on(MessageBox::Answer::OK, this, [this] { m_core.connectServer(); });
    }
    logOut();
}

void Marivend::logOut()
{
    // Set back so that a login after a trial starts out as a server login.
    m_core.session.loginInfo.loginType = LoginType::Server;
    m_backdrop->setInGame(false);
    m_core.session.player.clear();
    m_trial.clear();
    // Does nothing when the login screen shows already, as after a failed login; the other steps
    // still run.
    changeMainView<InitFace>();
    m_routes.closeGuides();
    // The dialog has no button to close it, so it would otherwise stay over the login screen.
    m_notices.withdrawPasswordDemand();
}

void Marivend::mergeAccount(const Command &push)
{
    if (!push.data.exists())
        return;
    // Merged before the dispatch, so whoever hears of the change reads the new values.
    m_core.session.player.setValue(push.data);
    // New bet settings reach the game views by themselves.
    if (push.code != CommandOfGame::UPDATE_BET_TIP) {
        // `UPDATE_INFO_TIP` goes out with `Delivery::All`, `UPDATE_GOLD` with `Delivery::First`.
        m_channel.dispatchCommand(CommandOfComponent::PLAYER_INFO_CHANGED, {},
                                  push.code == CommandOfMember::UPDATE_INFO_TIP ? Delivery::All : Delivery::First);
    }
}

void Marivend::onDeactivated()
{
    // On the login screen, leaving the application ends it. Elsewhere only the sound pauses, and
    // the `activated` handler brings it back.
    if (showsLogin())
        m_core.platform.device.exit();
    else
        m_sounds.setActivate(false);
}
