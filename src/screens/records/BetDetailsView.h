#pragma once

#include "kit/stage/MyBaseView.h"
#include "screens/records/DrawRecordRow.h"

/// What was staked on one zone.
struct ZoneStake
{
    Q_GADGET
    /// The object name of the amount's label.
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QList<int> faces MEMBER faces)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(bool staked MEMBER staked)

public:
    QString label;
    QString name;
    QList<int> faces;
    QString amount;
    bool staked = false;
};

/// A member's stakes of one round on all 21 zones, in whole points.
class BetDetailsView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    /// Both of `ZoneStake`.
    Q_PROPERTY(RowModel *faceZones READ faceZones CONSTANT)
    Q_PROPERTY(RowModel *pairZones READ pairZones CONSTANT)

public:
    BetDetailsView(Context &context, const DrawRecordRow &round);

    RowModel *faceZones() { return &m_faceZones; }
    RowModel *pairZones() { return &m_pairZones; }

private:
    Rows<ZoneStake> m_faceZones;
    Rows<ZoneStake> m_pairZones;
};
