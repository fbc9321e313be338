/*
 * Lists the agent's sub-players, lets the banker tick some and sends the ticked names to be
 * granted. m_subPlayers holds the full list with its ticks, and m_rows holds the copy on show,
 * which a search may shorten. Each row carries its place in the full list, which ties the two
 * together. Until a list has arrived, toggling, searching and granting do nothing.
 */
#include "screens/admin/roster/TongBuWin.h"

#include "core/Core.h"
#include "core/protocol/Errors.h"
#include "kit/popups/MessageBox.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString reasonOf(int failureCode)
{
    switch (failureCode) {
    case PlayerError::HAVE_SAME_USERNAME:
        return u"存在相同的用户名!"_s;
    case PlayerError::OUT_ADD_PLAYER_SIZE:
        return u"超过最大人数限制!"_s;
    case PlayerError::OVER_MAX_GIVE_GOLD:
        return u"信用分数不足!"_s;
    default:
        return {};
    }
}

} // namespace

TongBuWin::TongBuWin(Context &context, Task addedCallFun)
    : MembershipDialog(context, std::move(addedCallFun))
{}

void TongBuWin::commandInit()
{
    commandChannel().addCommand(CommandOfMember::GET_AGENT_SUB_PLAYER_LIST, this,
                                &TongBuWin::GET_AGENT_SUB_PLAYER_LIST);
    commandChannel().addCommand(CommandOfMember::SEND_PLAYER_LICENSE, this, &TongBuWin::SEND_PLAYER_LICENSE);
    // Asked for only after both handlers are registered, so that the reply finds its handler.
    core().serverMember.getAgentSubPlayer();
}

void TongBuWin::toggle(int row)
{
    const SubPlayerRow *shown = m_rows.at(row);
    if (!shown || !m_subPlayers)
        return;
    // The row number counts shown rows only, so the place leads back to the full list: if a search
    // leaves entry 7 at row 0, toggle(0) flips entry 7. The shown copy is then replaced to match.
    SubPlayerRow &subPlayer = (*m_subPlayers)[shown->place];
    subPlayer.hl = !subPlayer.hl;
    m_rows.replace(row, subPlayer);
}

void TongBuWin::search()
{
    if (!m_subPlayers)
        return;
    // Filters a copy, so entries that drop out keep their ticks and return with the next search.
    // The match is case-sensitive and looks at the account name only.
    QList<SubPlayerRow> found = *m_subPlayers;
    if (!m_searchText.isEmpty())
        found.removeIf([this](const SubPlayerRow &subPlayer) { return !subPlayer.un.contains(m_searchText.text()); });
    m_rows.set(std::move(found));
}

void TongBuWin::grant()
{
    if (!m_subPlayers)
        return;
    QStringList names;
    // Walks the full list, so ticked players that the current search hides are granted too.
    for (const SubPlayerRow &subPlayer : std::as_const(*m_subPlayers)) {
        if (subPlayer.hl && !subPlayer.un.isEmpty())
            names.append(subPlayer.un);
    }
    core().serverMember.sendPlayerLicense(names);
}

void TongBuWin::showRefusal(const Json &reply)
{
    MessageBox::show(context(), MessageBox::Type::OK, u"同步失败"_s, reasonOf(reply.failureCode()));
}

void TongBuWin::GET_AGENT_SUB_PLAYER_LIST(const Json &reply)
{
    if (!reply.succeeded()) {
        showRefusal(reply);
        return;
    }
    // A reply without an array leaves the earlier list as it was, or still unset if there was
    // none.
    if (reply["pl"].isArray()) {
        qsizetype place = 0;
        // The counter numbers the rows in reply order from 0. It must equal the index in
        // m_subPlayers, because toggle() uses it as one.
        m_subPlayers = reply["pl"].list([&place](const Json &row) {
            return SubPlayerRow{row["un"].text(), row["nn"].text(), row["hl"].isTruthy(), place++};
        });
    }
    m_rows.set(m_subPlayers.value_or(QList<SubPlayerRow>()));
    emit subPlayersChanged();
}

void TongBuWin::SEND_PLAYER_LICENSE(const Json &reply)
{
    if (reply.refused()) {
        showRefusal(reply);
        return;
    }
    // The server accepts a grant by handing back an empty list.
    if (!reply["pl"].isArray() || !reply["pl"].items().isEmpty())
        return;
    // A missing figure reads as not-a-number and must not overwrite the session's credit. A
    // present one loses its fraction: 1234.56 becomes 1234.
    if (const double handedOut = reply["gg"].number(); !std::isnan(handedOut))
        core().session.player.gg = std::trunc(handedOut);
    finish();
}
