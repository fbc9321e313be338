#pragma once

#include "kit/controls/InputField.h"
#include "kit/controls/RowModel.h"
#include "screens/admin/roster/MembershipDialog.h"

/// A sub-player of the banker's agent account.
struct SubPlayerRow
{
    Q_GADGET
    Q_PROPERTY(QString un MEMBER un)
    Q_PROPERTY(QString nn MEMBER nn)
    Q_PROPERTY(bool isSelected MEMBER hl)

public:
    QString un;      ///< account name
    QString nn;      ///< nickname
    bool hl = false; ///< ticked
    /// The place in the whole list, by which a tick set in a search result finds its way back.
    qsizetype place = 0;
};

/// The sync dialog: grants the room to the sub-players whom the banker ticks.
class TongBuWin final : public MembershipDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the member list")
    /// All sub-players, or those that the search found, as `SubPlayerRow`s.
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(InputField *searchText READ searchText CONSTANT)
    Q_PROPERTY(bool hasSubPlayers READ hasSubPlayers NOTIFY subPlayersChanged)

public:
    /// `addedCallFun` runs when the grant is accepted, a moment before the dialog closes.
    TongBuWin(Context &context, Task addedCallFun);

    RowModel *rows() { return &m_rows; }
    InputField *searchText() { return &m_searchText; }
    bool hasSubPlayers() const { return m_subPlayers && !m_subPlayers->isEmpty(); }

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void search();
    /// Sends every ticked name, also those that the search hides.
    Q_INVOKABLE void grant();

signals:
    void subPlayersChanged();

private:
    void commandInit() override;
    void showRefusal(const Json &reply);
    void GET_AGENT_SUB_PLAYER_LIST(const Json &reply);
    void SEND_PLAYER_LICENSE(const Json &reply);

    /// None until the server has sent them.
    std::optional<QList<SubPlayerRow>> m_subPlayers;
    Rows<SubPlayerRow> m_rows;
    InputField m_searchText;
};
