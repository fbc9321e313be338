#pragma once

#include "app/BankerBottomButtonBar.h"
#include "kit/Routes.h"
#include "screens/guides/Guides.h"

#include <QPointer>

/// Resolves the routes by which screens open what lies in another folder.
class AppRoutes final : public Routes
{
public:
    explicit AppRoutes(Context &context);

    ViewMaker resolve(const Route::View &route) override;
    void openChangePassword() override;
    void openGuide(Route::Guide guide) override;
    void closeSpotlightGuide() override;
    void markBottomBar(Route::BarEntry entry) override;

    /// Closes the guides of both kinds.
    void closeGuides();
    void setBottomBar(BankerBottomButtonBar *bar) { m_bottomBar = bar; }

private:
    Context &m_context;
    Guides m_guides;
    QPointer<BankerBottomButtonBar> m_bottomBar;
};
