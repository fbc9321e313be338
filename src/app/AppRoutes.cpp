#include "app/AppRoutes.h"

#include "screens/admin/BankerGameSettingView.h"
#include "screens/login/ChangePassword.h"
#include "screens/menu/BankerFunctionView.h"
#include "screens/menu/PlayerFunctionView.h"
#include "screens/records/BankerLookPlayerCaiWuView.h"
#include "screens/records/PlayerCaiWuView.h"

namespace {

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
{}

ViewMaker AppRoutes::resolve(const Route::View &route)
{
    return std::visit(Resolver(), route);
}

void AppRoutes::openChangePassword()
{
    m_context.open<ChangePasswordWin>();
}

void AppRoutes::openGuide(Route::Guide /*guide*/) {}

void AppRoutes::closeSpotlightGuide() {}

void AppRoutes::closeGuides() {}

void AppRoutes::markBottomBar(Route::BarEntry entry)
{
    if (m_bottomBar)
        m_bottomBar->mark(entry);
}
