/*
 * Lets a screen open a view, dialog or guide by naming a route, without including the header of
 * the target. A route to a view becomes a maker that the caller can use, guides are passed on to
 * one shared object, and marks go to the bottom bar when there is one.
 */
#include "app/AppRoutes.h"

#include "screens/admin/BankerGameSettingView.h"
#include "screens/login/ChangePassword.h"
#include "screens/menu/BankerFunctionView.h"
#include "screens/menu/PlayerFunctionView.h"
#include "screens/records/BankerLookPlayerCaiWuView.h"
#include "screens/records/PlayerCaiWuView.h"

namespace {

// One overload per kind of route. `std::visit` needs a match for each alternative, so a new route
// without one here does not compile.
struct Resolver
{
    ViewMaker operator()(Route::PlayerFunction) const { return viewOf<PlayerFunctionView>(); }
    ViewMaker operator()(Route::BankerFunction) const { return viewOf<BankerFunctionView>(); }
    ViewMaker operator()(Route::BankerGameSetting) const { return viewOf<BankerGameSettingView>(); }
    ViewMaker operator()(Route::PlayerCaiWu) const { return viewOf<PlayerCaiWuView>(); }
    ViewMaker operator()(const Route::BankerLookPlayerCaiWu &route) const
    {
        return viewOf<BankerLookPlayerCaiWuView>(route.member);
    }
};

} // namespace

AppRoutes::AppRoutes(Context &context)
    : m_context(context)
    , m_guides(context)
{}

ViewMaker AppRoutes::resolve(const Route::View &route)
{
    return std::visit(Resolver(), route);
}

void AppRoutes::openChangePassword()
{
    m_context.open<ChangePasswordWin>();
}

void AppRoutes::openGuide(Route::Guide guide)
{
    m_guides.open(guide);
}

void AppRoutes::closeSpotlightGuide()
{
    m_guides.closeSpotlight();
}

void AppRoutes::closeGuides()
{
    m_guides.closeAll();
}

void AppRoutes::markBottomBar(Route::BarEntry entry)
{
    // The `QPointer` turns null when the game navigator dies with its bar, so a mark after a
    // logout does nothing.
    if (m_bottomBar)
        m_bottomBar->mark(entry);
}
