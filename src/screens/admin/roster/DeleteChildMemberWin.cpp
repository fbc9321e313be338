/*
 * Asks for confirmation, sends the deletion and waits for the reply. m_canConfirm doubles as the
 * waiting mark: confirm() clears it, and the reply handler ignores replies that come while it is
 * set. A refusal sets it again so that the banker can retry, whereas success leaves it cleared
 * through the closing pause.
 */
#include "screens/admin/roster/DeleteChildMemberWin.h"

#include "core/Core.h"
#include "core/protocol/Errors.h"

using namespace Qt::StringLiterals;

DeleteChildMemberWin::DeleteChildMemberWin(Context &context, Player player, Task deletedCallFun)
    : MembershipDialog(context, std::move(deletedCallFun))
    , m_player(std::move(player))
{}

QString DeleteChildMemberWin::question() const
{
    if (!hasPlayer())
        return u"你将删除的玩家不存在！"_s;
    return u"    您将删除 %1 玩家，请确保该玩家的分数交接完毕！"_s.arg(m_player.displayName());
}

void DeleteChildMemberWin::commandInit()
{
    commandChannel().addCommand(CommandOfMember::FORBIDDEN_ACCCOUNT, this, &DeleteChildMemberWin::FORBIDDEN_ACCCOUNT);
}

void DeleteChildMemberWin::confirm()
{
    // Cleared before the request goes out, or the handler would take the reply for a stranger's.
    // Without a player it stays cleared, as there is nothing to retry.
    assign(this, m_canConfirm, false, &DeleteChildMemberWin::canConfirmChanged);
    if (hasPlayer())
        core().serverMember.forbiddenAccount(m_player.id);
    else
        showError(u"账号不存在！"_s);
}

void DeleteChildMemberWin::FORBIDDEN_ACCCOUNT(const Command &command)
{
    // The answer to a dialog that was cancelled while it waited is about another member.
    if (m_canConfirm || !hasPlayer())
        return;
    const Json &reply = command.data;
    if (!reply.succeeded()) {
        assign(this, m_canConfirm, true, &DeleteChildMemberWin::canConfirmChanged);
        if (reply.failureCode() == PlayerError::CAN_NOT_FORBIDDEN_ACCOUNT)
            showError(u"该玩家已有下注，不能删除！"_s);
        return;
    }
    // Must precede finish(), whose callback may read the session.
    core().session.player.setValue(reply);
    showSuccess(u"删除成功！"_s);
    finish();
}
