/*
 * Keeps the fetched members in m_members and shows all of them, or those that a search matches,
 * through m_rows. Searching filters what is already on the device, and a new fetch replaces both
 * lists. The dialogs that add, delete or grant are handed reload(), so that the server is asked
 * again after a change.
 */
#include "screens/admin/BankerMemberManageView.h"

#include "core/Core.h"
#include "kit/SoundFactory.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/admin/BankerMemberSettingView.h"
#include "screens/admin/BankerYingKuiView.h"
#include "screens/admin/roster/AddChildMemberWin.h"
#include "screens/admin/roster/DeleteChildMemberWin.h"
#include "screens/admin/roster/TongBuWin.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
constexpr int pageSize = 500;
/// How long the tab that opens a dialog stays marked.
constexpr Milliseconds addTabFlash = 200ms;
} // namespace

BankerMemberManageView::BankerMemberManageView(Context &context)
    : MyBaseView(context)
{}

void BankerMemberManageView::initialize()
{
    guideOnce(StoreKey::bankerMemberManageFirst, Route::Guide::BankerMemberManage);
}

void BankerMemberManageView::EFFECT_END()
{
    // The handlers are in place before getAllChild sends its request, so the reply finds one
    // waiting.
    commandChannel().addCommand(CommandOfMember::CHILD_PLAYER_LIST, this, &BankerMemberManageView::CHILD_PLAYER_LIST);
    commandChannel().addCommand(CommandOfComponent::REGISTER_PLAYER, this, &BankerMemberManageView::REGISTER_PLAYER);
    getAllChild();
    routes().markBottomBar(Route::BarEntry::Members);
}

void BankerMemberManageView::selectTab(Tab tab)
{
    // A search leaves the tab at NoTab, so a tap on the list tab is then no repeat: it gets past
    // this check and ends the search.
    if (tab == m_tab)
        return;
    sounds().playButton();
    markTab(tab);
    switch (tab) {
    case ListTab:
        endSearch();
        break;
    case AddTab:
        openDialog<AddChildMemberWin>(AddChildMemberWin::Mode::Normal, reload());
        clock().schedule(addTabFlash, [this] { markTab(NoTab); });
        break;
    case YingKuiTab:
        navigator().pushView<BankerYingKuiView>();
        break;
    case NoTab:
        break;
    }
}

void BankerMemberManageView::search()
{
    if (m_members.isEmpty())
        return;
    const QString text = m_searchText.text().trimmed();
    if (text.isEmpty()) {
        endSearch();
        return;
    }
    // Each search starts from all members and not from the rows found last, so a different text
    // can bring members back. One stays if either un or nn contains the text, in the same letter
    // case.
    QList<MemberListRow> found = m_members;
    found.removeIf([&](const MemberListRow &member) { return !member.un.contains(text) && !member.nn.contains(text); });
    m_rows.set(std::move(found));
    markTab(NoTab);
}

void BankerMemberManageView::openMember(int row)
{
    if (const MemberListRow *member = m_rows.at(row))
        navigator().pushView<BankerMemberSettingView>(member->player());
}

void BankerMemberManageView::deleteMember(int row)
{
    if (const MemberListRow *member = m_rows.at(row))
        openDialog<DeleteChildMemberWin>(member->player(), reload());
}

void BankerMemberManageView::tongBu()
{
    openDialog<TongBuWin>(reload());
}

// The tab and the search text are reset at once, but the rows stay as they are until
// CHILD_PLAYER_LIST gets the reply.
void BankerMemberManageView::getAllChild()
{
    core().serverMember.childPlayerList(0, pageSize);
    markTab(ListTab);
    m_searchText.clear();
}

Task BankerMemberManageView::reload()
{
    return [this] { getAllChild(); };
}

void BankerMemberManageView::markTab(Tab tab)
{
    assign(this, m_tab, tab, &BankerMemberManageView::tabChanged);
}

void BankerMemberManageView::endSearch()
{
    m_rows.set(m_members);
    m_searchText.clear();
    markTab(ListTab);
}

void BankerMemberManageView::CHILD_PLAYER_LIST(const Json &reply)
{
    // In the sort key false comes before true, and ug is negated to put the larger first: ss 0
    // with ug 50, then ss 0 with ug 20, then ss 1 with ug 900. Equal keys keep the order they came
    // in.
    m_members = memberRowsOf(reply);
    // Enabled members first, and within each group the richest.
    std::ranges::stable_sort(m_members, {},
                             [](const MemberListRow &member) { return std::pair(member.ss != 0, -member.ug); });
    m_rows.set(m_members);

    // The count comes from the server and not from the rows, as no more than pageSize of them are
    // asked for.
    const int total = reply["tc"].integer();
    m_memberNum = u"玩家数：%1"_s.arg(total);
    emit membersChanged();
    if (total != 0)
        guideOnce(StoreKey::bankerAddedMemberFirst, Route::Guide::BankerAddedMember);
}

void BankerMemberManageView::REGISTER_PLAYER()
{
    openDialog<AddChildMemberWin>(AddChildMemberWin::Mode::Quick, reload());
}
