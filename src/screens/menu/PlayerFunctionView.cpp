/*
 * Opens the pages of the player's own menu entries. Account and rules are pushed by view type,
 * finance by a Route value, which spares including that view's header here.
 */
#include "screens/menu/PlayerFunctionView.h"

#include "kit/stage/ViewNavigator.h"
#include "screens/menu/HelpView.h"
#include "screens/menu/PlayerZhangHaoView.h"

void PlayerFunctionView::showAccount()
{
    navigator().pushView<PlayerZhangHaoView>();
}

void PlayerFunctionView::showFinance()
{
    navigator().pushView(Route::PlayerCaiWu{});
}

void PlayerFunctionView::showRules()
{
    navigator().pushView<PlayerHelpView>();
}
