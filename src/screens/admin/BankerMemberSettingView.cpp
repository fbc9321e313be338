#include "screens/admin/BankerMemberSettingView.h"

#include "core/Core.h"
#include "kit/stage/ViewNavigator.h"
#include "screens/admin/MemberDongTaiView.h"
#include "screens/admin/member/MemberPanels.h"
#include "screens/admin/parts/Tell.h"
#include "screens/admin/roster/DeleteChildMemberWin.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

BankerMemberSettingView::BankerMemberSettingView(Context &context, Player selectedData)
    : MyBaseView(context)
    , m_selectedData(std::move(selectedData))
{}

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
    if (hasRecord())
        m_panel = openPanel(type);
}

std::shared_ptr<MemberPanel> BankerMemberSettingView::openPanel(EditType type)
{
    switch (type) {
    case EditType::Password:
        return openDialog<MemberPasswordPanel>(m_record);
    case EditType::Nickname:
        return openDialog<MemberNicknamePanel>(m_record);
    case EditType::Credit:
        return openDialog<MemberCreditPanel>(m_record);
    case EditType::Score:
        return openDialog<MemberScorePanel>(m_record);
    case EditType::SingleLimits:
        return openDialog<MemberLimitsPanel>(m_record, MemberLimitsPanel::single);
    case EditType::PairLimits:
        return openDialog<MemberLimitsPanel>(m_record, MemberLimitsPanel::pair);
    case EditType::Remark:
        return openDialog<MemberRemarkPanel>(m_record);
    case EditType::SingleBase:
        return openDialog<MemberBasePanel>(m_record, MemberBasePanel::single);
    case EditType::PairBase:
        return openDialog<MemberBasePanel>(m_record, MemberBasePanel::pair);
    case EditType::BlastBase:
        return openDialog<MemberBasePanel>(m_record, MemberBasePanel::blast);
    }
    return {};
}

template <typename Panel>
void BankerMemberSettingView::closePanel()
{
    if (const auto panel = std::dynamic_pointer_cast<Panel>(m_panel.lock()))
        panel->close();
}

void BankerMemberSettingView::stopOrEnable()
{
    if (!hasRecord())
        return;
    if (m_record.ss == 0)
        core().serverMember.blockAccout(m_record.id);
    else
        core().serverMember.unblockAccout(m_record.id);
}

void BankerMemberSettingView::openChangeLog()
{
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
    const auto dialog = context().open<DeleteChildMemberWin>(known(), [view = QPointer(this)] {
        if (view) {
            view->m_deleted = true;
            view->goBack();
        }
    });
    // After a deletion the dialog outlasts this view by a moment, to say that it went well.
    connect(this, &MyBaseView::removedFromScreen, dialog.get(), [this, open = dialog.get()] {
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
    if (const double handedOut = reply["bgg"].number(); !std::isnan(handedOut))
        core().session.player.gg = handedOut;
    if (isAboutAnother(reply))
        return;
    merge(reply);
    closePanel<MemberPanel>();
    tell(context(), u"资料修改成功！"_s);
}

void BankerMemberSettingView::UPDATE_PLAYER_GOLD(const Json &reply)
{
    if (!reply.succeeded() || isAboutAnother(reply))
        return;
    merge(reply);
    closePanel<MemberScorePanel>();
}

void BankerMemberSettingView::RESET_PLAYER_PASSWORD(const Json &reply)
{
    if (!reply.succeeded())
        return;
    closePanel<MemberLinePanel>();
    tell(context(), u"密码重置成功！"_s);
}

void BankerMemberSettingView::BLOCK_ACCOUT(const Json &reply)
{
    if (!reply.succeeded())
        return;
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

bool BankerMemberSettingView::isAboutAnother(const Json &reply) const
{
    return reply["id"].exists() && reply["id"].integer() != m_selectedData.id;
}

void BankerMemberSettingView::merge(const Json &fields)
{
    m_record.setValue(fields);
    emit memberChanged();
}
