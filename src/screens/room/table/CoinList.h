#pragma once

#include "kit/controls/RowModel.h"

struct Context;

struct CoinFace
{
    Q_GADGET
    /// "500", "2千", "100万".
    Q_PROPERTY(QString label READ label)
    Q_PROPERTY(int labelSize READ labelSize)
    Q_PROPERTY(bool selectable MEMBER selectable)

public:
    QString label() const;
    int labelSize() const;

    int gold = 0;
    bool selectable = true;
};

/// The bar of 18 coins. The chosen one is the amount of every bet.
class CoinList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the table")
    Q_PROPERTY(RowModel *coins READ coins CONSTANT)
    /// Counted from 1; 0 for none.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool accountStopped READ accountStopped NOTIFY accountStoppedChanged)

public:
    /// Chooses the coin that was chosen last.
    explicit CoinList(Context &context);

    /// Drops the choice, and allows only the coins from `min` to `max`.
    void setBetScope(double min, double max);
    /// Choosing the chosen coin drops the choice.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void clear();

    RowModel *coins() { return &m_coins; }
    int selectedIndex() const { return m_selectedIndex; }
    /// 0 when none is chosen.
    int selectedGold() const;
    bool accountStopped() const { return m_accountStopped; }

signals:
    void selectedIndexChanged();
    void accountStoppedChanged();

private:
    Context &m_context;
    Rows<CoinFace> m_coins;
    int m_selectedIndex = 0;
    bool m_accountStopped = false;
};
