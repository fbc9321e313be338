#pragma once

#include "app/AppNotices.h"
#include "app/AppRoutes.h"
#include "core/Core.h"
#include "kit/SoundFactory.h"
#include "kit/popups/PopUp.h"
#include "kit/stage/Stage.h"
#include "kit/stage/ViewNavigator.h"
#include "trial/Trial.h"

class Backdrop;
class CheckFeedback;
class LocationLookup;
class UserInfoWorker;

/// The application object. It owns all that exists once per run, switches the main view among the intro pages, the
/// login screen and the game navigator, and is the first to hear every command.
class Marivend : public QObject
{
public:
    Marivend(const Platform &platform, const Config &config, const QString &storePath);
    ~Marivend() override;

    QQuickWindow &window() const { return m_stage.window(); }
    Context &context() { return m_context; }

    /// Shows the window with the splash; the start-up follows.
    void start();
    /// Ends the run: every screen is gone when this returns.
    void stop();

private:
    void init();
    void commandInit();
    void enterLoginView();
    /// Null when a main view of that kind shows already.
    template <typename View>
    View *changeMainView();
    bool showsLogin() const;

    void LOGIN_SUCCESS();
    void CONNECT_CUT_OUT(const Command &command);
    void logOut();
    void mergeAccount(const Command &push);
    void onDeactivated();

    Context m_context{m_core, m_stage, m_popUps, m_navigator, m_sounds, m_routes};
    Core m_core;
    Trial m_trial{m_core};
    SoundFactory m_sounds{m_core.platform.audio, m_core.platform.random, m_core.store};
    Stage m_stage{m_core.platform.clock, m_sounds};
    PopUpLayer m_popUps;
    ViewNavigator m_navigator{m_context};
    AppRoutes m_routes{m_context};
    AppNotices m_notices{m_context};

    ScopedClock m_clock{m_core.platform.clock};
    CommandChannel m_channel{m_core.bus};
    std::shared_ptr<Backdrop> m_backdrop;
    std::shared_ptr<Screen> m_mainView;
    std::unique_ptr<UserInfoWorker> m_heartbeat;
    std::unique_ptr<CheckFeedback> m_feedbackCheck;
    std::unique_ptr<LocationLookup> m_locationLookup;
};
