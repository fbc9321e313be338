#pragma once

#include "kit/controls/RowModel.h"
#include "kit/stage/MyBaseView.h"

/// One line of a member's change log.
struct ChangeRow
{
    Q_GADGET
    /// Month and day.
    Q_PROPERTY(QString date MEMBER date CONSTANT)
    /// What changed, from what to what.
    Q_PROPERTY(QString sentence MEMBER sentence CONSTANT)

public:
    static ChangeRow from(const ChangeRecord &change);

    QString date;
    QString sentence;
};

/// A member's change log (dongtai, "goings-on"). It shows what it is given and asks the server for nothing.
class MemberDongTaiView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    MemberDongTaiView(Context &context, QList<ChangeRecord> dongTaidata);

    RowModel *rows() { return &m_rows; }

private:
    void EFFECT_END() override;

    QList<ChangeRecord> m_dongTaidata;
    Rows<ChangeRow> m_rows;
};
