#pragma once

#include "kit/controls/InputField.h"
#include "kit/controls/RowModel.h"
#include "kit/stage/MyBaseView.h"
#include "screens/admin/roster/MemberListRow.h"

/// The room's members, searched on the device, and the ways to add, change and delete one.
class BankerMemberManageView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    /// All members, or those that the search found, as `MemberListRow`s.
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString memberNum READ memberNum NOTIFY membersChanged)
    /// Tells a search that found nobody from a room that has nobody.
    Q_PROPERTY(bool hasMembers READ hasMembers NOTIFY membersChanged)
    Q_PROPERTY(InputField *searchText READ searchText CONSTANT)
    Q_PROPERTY(Tab tab READ tab NOTIFY tabChanged)

public:
    enum Tab { NoTab = -1, ListTab, AddTab, YingKuiTab };
    Q_ENUM(Tab)

    explicit BankerMemberManageView(Context &context);

    RowModel *rows() { return &m_rows; }
    QString memberNum() const { return m_memberNum; }
    bool hasMembers() const { return !m_members.isEmpty(); }
    InputField *searchText() { return &m_searchText; }
    Tab tab() const { return m_tab; }

    Q_INVOKABLE void selectTab(BankerMemberManageView::Tab tab);
    Q_INVOKABLE void search();
    Q_INVOKABLE void openMember(int row);
    Q_INVOKABLE void deleteMember(int row);
    /// Opens the dialog that grants the room to sub-players.
    Q_INVOKABLE void tongBu();

signals:
    void membersChanged();
    void tabChanged();

private:
    void initialize() override;
    void EFFECT_END() override;

    /// Fetches the members anew.
    void getAllChild();
    /// `getAllChild`, for a dialog that changes the membership.
    Task reload();
    void markTab(Tab tab);
    void endSearch();

    void CHILD_PLAYER_LIST(const Json &reply);
    void REGISTER_PLAYER();

    QList<MemberListRow> m_members;
    Rows<MemberListRow> m_rows;
    QString m_memberNum = QStringLiteral("玩家数：");
    InputField m_searchText;
    Tab m_tab = ListTab;
};
