/*
 * Maps the properties of a gadget type to model roles by index: property i is role Qt::UserRole +
 * i, in the names and in the data alike.
 */
#include "kit/controls/RowModel.h"

#include <QMetaProperty>

RowModel::RowModel(const QMetaObject &rowType)
    : m_rowType(rowType)
{}

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    const void *row = gadgetAt(index.row());
    return row && role >= Qt::UserRole ? m_rowType.property(role - Qt::UserRole).readOnGadget(row) : QVariant();
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_rowType.propertyCount(); ++i)
        names.insert(Qt::UserRole + i, m_rowType.property(i).name());
    return names;
}

void RowModel::finishReset()
{
    // Set before the signals go out, so that whoever reacts to them already reads the list as
    // loaded.
    m_loaded = true;
    endResetModel();
    emit countChanged();
}
