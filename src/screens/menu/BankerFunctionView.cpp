/*
 * Opens the pages of the banker's own menu entries, pushing one view for each; the entries shared
 * with the player's menu come from FunctionView.
 */
#include "screens/menu/BankerFunctionView.h"

#include "kit/stage/ViewNavigator.h"
#include "screens/menu/BankerNoticeView.h"
#include "screens/menu/BankerZhangHaoView.h"
#include "screens/menu/HelpView.h"

void BankerFunctionView::showAccount()
{
    navigator().pushView<BankerZhangHaoView>();
}

void BankerFunctionView::showNotice()
{
    navigator().pushView<BankerNoticeView>();
}

void BankerFunctionView::showRules()
{
    navigator().pushView<BankerHelpView>();
}
