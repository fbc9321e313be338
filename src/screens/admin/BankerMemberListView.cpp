/*
 * Fills one list with the members in profit or in loss, as the type given to the constructor says.
 * EFFECT_END asks the server for that list, the reply replaces the rows, and a tapped row opens
 * the settings of its member.
 */
#include "screens/admin/BankerMemberListView.h"

#include "core/Core.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/admin/BankerMemberSettingView.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int pageSize = 400;
} // namespace

BankerMemberListView::BankerMemberListView(Context &context, Type type)
    : MyBaseView(context)
    , m_type(type)
{}

QString BankerMemberListView::title() const
{
    return m_type == Type::Winners ? u"赢分玩家"_s : u"输分玩家"_s;
}

void BankerMemberListView::EFFECT_END()
{
    // Both codes lead to the same handler, so it is the request sent below that decides which list
    // arrives.
    for (const int code : {CommandOfMember::WIN_CHILD_PLAYER_LIST, CommandOfMember::LOST_CHILD_PLAYER_LIST})
        commandChannel().addCommand(code, this, &BankerMemberListView::showMembers);
    if (m_type == Type::Winners)
        core().serverMember.winChildPlayerList(0, pageSize);
    else
        core().serverMember.lostChildPlayerList(0, pageSize);
}

void BankerMemberListView::openMember(int row)
{
    if (const MemberListRow *member = m_rows.at(row))
        navigator().pushView<BankerMemberSettingView>(member->player());
}

void BankerMemberListView::showMembers(const Json &reply)
{
    m_rows.set(memberRowsOf(reply));
}
