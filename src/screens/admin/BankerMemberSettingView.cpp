/*
 * Holds one member's record and carries out what the banker does to it. Until a record with an id
 * has arrived, only the tapped list row is known, and editing, blocking, the log and the
 * statistics do nothing. An edit opens a panel that sends its own request; the replies come back
 * to this view, which merges the changed fields into m_record, hands the result to the panels
 * still open and closes those that are done. m_panels tracks the open panels, and m_editType
 * decides which of them may act.
 */
#include "screens/admin/BankerMemberSettingView.h"

#include "core/Core.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/admin/MemberDongTaiView.h"
#include "screens/admin/member/MemberPanels.h"
#include "screens/admin/parts/Tell.h"
#include "screens/admin/roster/DeleteChildMemberWin.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

BankerMemberSettingView::BankerMemberSettingView(Context &context, Player selectedData)
    : MyBaseView(context)
    , m_selectedData(std::move(selectedData))
{
    // The panels belong to the view: they leave with it, and come back with it from a view pushed over it.
    connect(this, &MyBaseView::removedFromScreen, this, [this] {
        for (const OpenPanel &open : m_panels)
            open.panel->stepAside();
    });
    connect(this, &MyBaseView::addedToScreen, this, [this] {
        for (const OpenPanel &open : m_panels)
            open.panel->comeBack();
    });
}

void BankerMemberSettingView::initialize()
{
    guideOnce(StoreKey::bankerMemberSettingFirst, Route::Guide::BankerMemberSetting);
}

void BankerMemberSettingView::EFFECT_END()
{
    namespace Code = CommandOfMember;
    CommandChannel &channel = commandChannel();
    channel.addCommand(Code::PLAYER_INFO, this, &BankerMemberSettingView::PLAYER_INFO);
    channel.addCommand(Code::UPDATE_PLAYER, this, &BankerMemberSettingView::UPDATE_PLAYER);
    channel.addCommand(Code::UPDATE_PLAYER_GOLD, this, &BankerMemberSettingView::UPDATE_PLAYER_GOLD);
    channel.addCommand(Code::RESET_PLAYER_PASSWORD, this, &BankerMemberSettingView::RESET_PLAYER_PASSWORD);
    channel.addCommand(Code::BLOCK_ACCOUT, this, &BankerMemberSettingView::BLOCK_ACCOUT);
    channel.addCommand(Code::UNBLOCK_ACCOUT, this, &BankerMemberSettingView::UNBLOCK_ACCOUT);
    channel.addCommand(CommandOfComponent::GUIDE_NEXT, this, &BankerMemberSettingView::GUIDE_NEXT);

    core().serverMember.playInfo(m_selectedData.id);
}

void BankerMemberSettingView::edit(EditType type)
{
    if (!hasRecord())
        return;
    // Set for every type, Score included. If Score is opened over a Password panel, the type
    // becomes Score and the Password panel's condition below turns false, until a password edit is
    // started again.
    m_editType = type;
    // A panel that shows for another type gives way to this one, and every other panel stays.
    const PanelKind kind = kindOf(type);
    // Nickname, for example, closes an open Password panel, since both are of the kind Line, and
    // leaves a Remark panel alone. Closing before the push keeps the list to one panel of a kind,
    // which closePanel counts on, as it stops at the first match.
    closePanel(kind);
    const std::shared_ptr<MemberPanel> panel = makePanel(type);
    // The score panel serves one type, and acts whatever was opened after it.
    if (kind != PanelKind::Score)
        panel->setActsWhen([view = QPointer(this), type] { return view && view->m_editType == type; });
    // The captured pointer is compared and not followed. A shared_ptr in its place would let the
    // panel's own connection keep the panel alive.
    connect(panel.get(), &MemberPanel::closed, this, [this, closed = panel.get()] {
        std::erase_if(m_panels, [closed](const OpenPanel &open) { return open.panel.get() == closed; });
    });
    m_panels.push_back({kind, panel});
    panel->open(false);
}

// The three base types leave the switch for the last return. There is no default, so a compiler
// can warn when a new edit type has not been given a kind.
BankerMemberSettingView::PanelKind BankerMemberSettingView::kindOf(EditType type)
{
    switch (type) {
    case EditType::Password:
    case EditType::Nickname:
    case EditType::Credit:
        return PanelKind::Line;
    case EditType::Score:
        return PanelKind::Score;
    case EditType::SingleLimits:
    case EditType::PairLimits:
        return PanelKind::Limits;
    case EditType::Remark:
        return PanelKind::Remark;
    case EditType::SingleBase:
    case EditType::PairBase:
    case EditType::BlastBase:
        break;
    }
    return PanelKind::Base;
}

// Each panel starts with its own copy of the record as it is now; later changes reach it through
// setMember, which merge calls. BlastBase is made by the return after the switch, so every path
// gives a panel.
std::shared_ptr<MemberPanel> BankerMemberSettingView::makePanel(EditType type)
{
    switch (type) {
    case EditType::Password:
        return context().make<MemberPasswordPanel>(m_record);
    case EditType::Nickname:
        return context().make<MemberNicknamePanel>(m_record);
    case EditType::Credit:
        return context().make<MemberCreditPanel>(m_record);
    case EditType::Score:
        return context().make<MemberScorePanel>(m_record);
    case EditType::SingleLimits:
        return context().make<MemberLimitsPanel>(m_record, MemberLimitsPanel::single);
    case EditType::PairLimits:
        return context().make<MemberLimitsPanel>(m_record, MemberLimitsPanel::pair);
    case EditType::Remark:
        return context().make<MemberRemarkPanel>(m_record);
    case EditType::SingleBase:
        return context().make<MemberBasePanel>(m_record, MemberBasePanel::single);
    case EditType::PairBase:
        return context().make<MemberBasePanel>(m_record, MemberBasePanel::pair);
    case EditType::BlastBase:
        break;
    }
    return context().make<MemberBasePanel>(m_record, MemberBasePanel::blast);
}

void BankerMemberSettingView::closePanel(PanelKind kind)
{
    const auto open = std::ranges::find(m_panels, kind, &OpenPanel::kind);
    if (open != m_panels.end()) {
        // Closing makes the panel erase its entry from m_panels, which ends the list's ownership
        // and invalidates the iterator. This copy keeps the panel alive until close has returned.
        const std::shared_ptr<MemberPanel> panel = open->panel;
        panel->close();
    }
}

void BankerMemberSettingView::closePanels()
{
    // Each one leaves the list as it closes.
    for (const OpenPanel &open : std::vector(m_panels))
        open.panel->close();
}

void BankerMemberSettingView::stopOrEnable()
{
    if (!hasRecord())
        return;
    // The record does not change here. ss takes its new value when BLOCK_ACCOUT or UNBLOCK_ACCOUT
    // reports success, so after a failed request the same choice is offered again.
    if (m_record.ss == 0)
        core().serverMember.blockAccout(m_record.id);
    else
        core().serverMember.unblockAccout(m_record.id);
}

void BankerMemberSettingView::openChangeLog()
{
    // A record may come without bu, and the log then opens empty.
    if (hasRecord())
        navigator().pushView<MemberDongTaiView>(m_record.bu.value_or(QList<ChangeRecord>()));
}

void BankerMemberSettingView::openStatistics()
{
    if (hasRecord())
        navigator().pushView(Route::BankerLookPlayerCaiWu{m_record});
}

void BankerMemberSettingView::deleteMember()
{
    // Uses known(), so a member can be deleted before the whole record has arrived. The dialog may
    // outlive the view, hence the QPointer.
    const auto dialog = context().open<DeleteChildMemberWin>(known(), [view = QPointer(this)] {
        if (view) {
            // Must be set before goBack: once the view leaves the screen, the handler below closes
            // the dialog unless it finds this flag.
            view->m_deleted = true;
            view->goBack();
        }
    });
    // After a deletion the dialog outlasts this view by a moment, to say that it went well.
    connect(this, &MyBaseView::removedFromScreen, dialog.get(), [this, open = dialog.get()] {
        // The dialog is the context object of this connection, so Qt drops the connection when the
        // dialog is destroyed, and the raw pointer is not used after that.
        if (!m_deleted)
            open->close();
    });
}

void BankerMemberSettingView::PLAYER_INFO(const Json &reply)
{
    if (reply.succeeded() && !isAboutAnother(reply))
        merge(reply);
}

void BankerMemberSettingView::UPDATE_PLAYER(const Json &reply)
{
    if (!reply.succeeded())
        return;
    // This figure belongs to the banker and not to the member, so it is taken over before the
    // check of whom the reply is about. The credit panel reckons with it. If it is not a number,
    // the session keeps its old value.
    if (const double handedOut = reply["bgg"].number(); !std::isnan(handedOut))
        core().session.player.gg = handedOut;
    if (isAboutAnother(reply))
        return;
    merge(reply);
    closePanels();
    tell(context(), u"资料修改成功！"_s);
}

void BankerMemberSettingView::UPDATE_PLAYER_GOLD(const Json &reply)
{
    if (!reply.succeeded() || isAboutAnother(reply))
        return;
    merge(reply);
    // Other panels stay open, and merge has just given them the new score.
    closePanel(PanelKind::Score);
}

void BankerMemberSettingView::RESET_PLAYER_PASSWORD(const Json &reply)
{
    if (!reply.succeeded())
        return;
    closePanel(PanelKind::Line);
    tell(context(), u"密码重置成功！"_s);
}

void BankerMemberSettingView::BLOCK_ACCOUT(const Json &reply)
{
    if (!reply.succeeded())
        return;
    // The new state is not read from the reply but written here. With ss at 1 stopped() is true,
    // and the next stopOrEnable unblocks.
    merge(QJsonObject{{"ss", 1}});
    tell(context(), u"停用玩家成功！"_s);
}

void BankerMemberSettingView::UNBLOCK_ACCOUT(const Json &reply)
{
    if (!reply.succeeded())
        return;
    merge(QJsonObject{{"ss", 0}});
    tell(context(), u"启用玩家成功！"_s);
}

void BankerMemberSettingView::GUIDE_NEXT(const Json &step)
{
    if (step.number() == 1)
        emit scrollToMiddleRequested();
    else if (step.number() == 2)
        emit scrollToEndRequested();
}

// A reply without an id counts as one about this member. The comparison uses the tapped row's id,
// which is there before the record is.
bool BankerMemberSettingView::isAboutAnother(const Json &reply) const
{
    return reply["id"].exists() && reply["id"].integer() != m_selectedData.id;
}

// Some callers pass a single field, such as ss, so this counts on setValue to leave the absent
// ones as they were. The signal comes last, when the record and the panels already agree.
void BankerMemberSettingView::merge(const Json &fields)
{
    m_record.setValue(fields);
    // The panels that stay open check their entries against the member as they are now.
    for (const OpenPanel &open : m_panels)
        open.panel->setMember(m_record);
    emit memberChanged();
}
