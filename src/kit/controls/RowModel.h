#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

/// A list whose rows are gadgets. Each property of the gadget is a role of the same name, so a row type documents
/// its roles and a delegate takes them as required properties. Hold a `Rows<T>`; show it to QML as this.
class RowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens own their rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// False until the first rows are set, so that a list does not call itself empty while it waits for them.
    Q_PROPERTY(bool loaded READ loaded NOTIFY countChanged)

public:
    virtual int count() const = 0;
    bool loaded() const { return m_loaded; }

    int rowCount(const QModelIndex &parent) const final { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex &index, int role) const final;
    QHash<int, QByteArray> roleNames() const final;

signals:
    void countChanged();

protected:
    explicit RowModel(const QMetaObject &rowType);

    virtual const void *gadgetAt(int row) const = 0;
    void finishReset();

private:
    const QMetaObject &m_rowType;
    bool m_loaded = false;
};

template <typename Row>
class Rows final : public RowModel
{
public:
    Rows()
        : RowModel(Row::staticMetaObject)
    {}

    int count() const override { return static_cast<int>(m_rows.size()); }
    const QList<Row> &all() const { return m_rows; }
    /// None for an index outside the list, which a delegate that is being torn down may still hand in.
    const Row *at(int row) const { return row >= 0 && row < count() ? &m_rows[row] : nullptr; }

    void set(QList<Row> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        finishReset();
    }

    void replace(int row, Row value)
    {
        m_rows[row] = std::move(value);
        emit dataChanged(index(row), index(row));
    }

    void append(Row value)
    {
        beginInsertRows({}, count(), count());
        m_rows.append(std::move(value));
        endInsertRows();
        emit countChanged();
    }

    void remove(int row)
    {
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }

private:
    const void *gadgetAt(int row) const override { return at(row); }

    QList<Row> m_rows;
};
