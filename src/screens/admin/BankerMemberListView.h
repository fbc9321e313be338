/*
 * Declares a member list whose type, fixed at construction, picks the title and the request that
 * fills the rows.
 */
#pragma once

#include "kit/controls/RowModel.h"
#include "kit/stage/MyBaseView.h"
#include "screens/admin/roster/MemberListRow.h"

/// The members in profit, or those in loss.
class BankerMemberListView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString title READ title CONSTANT)
    /// `MemberListRow`s in the server's order.
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    enum class Type { Losers, Winners };

    BankerMemberListView(Context &context, Type type);

    QString title() const;
    RowModel *rows() { return &m_rows; }

    Q_INVOKABLE void openMember(int row);

private:
    void EFFECT_END() override;
    void showMembers(const Json &reply);

    // Set by the constructor and not changed afterwards, which lets QML treat the title as
    // CONSTANT.
    Type m_type;
    Rows<MemberListRow> m_rows;
};
