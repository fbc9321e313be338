#pragma once

#include "core/model/Player.h"
#include "screens/admin/roster/MembershipDialog.h"

/// Asks whether to delete a member, and deletes it.
class DeleteChildMemberWin final : public MembershipDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the member list and by a member's settings")
    Q_PROPERTY(QString question READ question CONSTANT)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY canConfirmChanged)

public:
    /// `deletedCallFun` runs when the member is gone, a moment before the dialog closes.
    DeleteChildMemberWin(Context &context, Player player, Task deletedCallFun);

    QString question() const;
    bool canConfirm() const { return m_canConfirm; }

    Q_INVOKABLE void confirm();

signals:
    void canConfirmChanged();

private:
    void commandInit() override;
    /// A row that came without an id names nobody.
    bool hasPlayer() const { return m_player.id != 0; }
    void FORBIDDEN_ACCCOUNT(const Command &command);

    Player m_player;
    bool m_canConfirm = true;
};
