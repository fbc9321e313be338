/*
 * Runs the game from login to logout by steering the shared view navigator. Once its form is up,
 * it registers its commands, attaches the navigator to the form's host item and pushes the room
 * for the role. From then on commands drive it: jumps replace the views, and the back key pops one
 * or offers to leave. On removal it detaches the navigator, which outlives it.
 */
#include "app/GameFace.h"

#include "core/Core.h"
#include "kit/popups/MessageBox.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/admin/BankerGameSettingView.h"
#include "screens/admin/BankerMemberManageView.h"
#include "screens/menu/BankerFunctionView.h"
#include "screens/records/BankerCaiWuView.h"
#include "screens/room/BankerGameView.h"
#include "screens/room/PlayerGameView.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

GameFace::GameFace(Context &context)
    : Screen(context)
    , m_bottomBar(context)
{}

void GameFace::initialize()
{
    // A turn later, so that the login's own LOGIN_SUCCESS does not reach the room as if it were a second login.
    clock().schedule(0ms, [this] {
        commandInit();
        ViewNavigator &navigator = context().navigator;
        // The form must contain an item with the object name `viewHost`, since the result is
        // dereferenced at once. Attaching comes before the first push, which needs a place to show
        // its view.
        navigator.attach(*form()->findChild<QQuickItem *>(u"viewHost"_s));
        if (core().session.player.pun.isEmpty())
            navigator.pushView<BankerGameView>();
        else
            navigator.pushView<PlayerGameView>();
    });
}

void GameFace::onRemoved()
{
    // The host item belongs to this form, so the navigator must let go of it before the next login
    // attaches another.
    context().navigator.detach();
}

void GameFace::commandInit()
{
    namespace Code = CommandOfComponent;
    commandChannel().addCommand(Code::BACK_KEY_PRESSED, this, &GameFace::BACK_KEY_PRESSED);
    commandChannel().addCommand(Code::BANKER_FUNCTION_JUMP, this, &GameFace::BANKER_FUNCTION_JUMP);
    commandChannel().addCommand(Code::CONNECT_SUCCESS, this, &GameFace::CONNECT_SUCCESS);
    commandChannel().addCommand(Code::MANAGE_PLAYER, this, &GameFace::MANAGE_PLAYER);
}

template <typename View>
void GameFace::jumpTo()
{
    ViewNavigator &navigator = context().navigator;
    // A jump to the view that is already active does nothing, so it keeps its state.
    if (dynamic_cast<View *>(navigator.activeView()))
        return;
    // A banker's room is cleared while it is still the active view, before the reset replaces it.
    if (auto *room = dynamic_cast<BankerGameView *>(navigator.activeView()))
        room->clear();
    navigator.resetTo(viewOf<View>());
}

void GameFace::BACK_KEY_PRESSED()
{
    const MyBaseView *active = context().navigator.activeView();
    // Any view other than a room goes back one step. In a room the key asks first, because the
    // next step back is the login.
    if (!dynamic_cast<const PlayerGameView *>(active) && !dynamic_cast<const BankerGameView *>(active)) {
        context().navigator.popView();
        return;
    }
    auto *box = MessageBox::show(context(), MessageBox::Type::OKCANCEL, u"返回登录"_s, u"确定返回登录？"_s);
    box->on(MessageBox::Answer::OK, this, [this] { core().returnToLogin(); });
}

void GameFace::BANKER_FUNCTION_JUMP(const Json &index)
{
    // The position is translated by the same bar that sent it, so it fits the role. One outside
    // its entries gives `None` and no jump.
    switch (m_bottomBar.entryAt(index.integer())) {
    case Route::BarEntry::Members:
        return jumpTo<BankerMemberManageView>();
    case Route::BarEntry::Settings:
        return jumpTo<BankerGameSettingView>();
    case Route::BarEntry::Room:
        return jumpTo<BankerGameView>();
    case Route::BarEntry::History:
        return jumpTo<BankerCaiWuView>();
    case Route::BarEntry::Functions:
        return jumpTo<BankerFunctionView>();
    case Route::BarEntry::None:
        break;
    }
}

void GameFace::CONNECT_SUCCESS()
{
    // A copy, so the name and password stay unchanged even if the session changes during the call.
    const LoginInfo login = core().session.loginInfo;
    core().serverCommon.login(login.username, login.password);
}

void GameFace::MANAGE_PLAYER()
{
    jumpTo<BankerMemberManageView>();
}
