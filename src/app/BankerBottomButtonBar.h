#pragma once

#include "kit/Routes.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// The entries of the banker's bar: five after a server login, two in the trial, none for a player.
class BankerBottomButtonBar final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the game navigator")
    Q_PROPERTY(QStringList captions READ captions CONSTANT)
    Q_PROPERTY(QStringList icons READ icons CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit BankerBottomButtonBar(Context &context);

    QStringList captions() const;
    QStringList icons() const;
    int selectedIndex() const { return m_selectedIndex; }
    Route::BarEntry entryAt(int index) const { return m_entries.value(index, Route::BarEntry::None); }

    /// Marks an entry without a jump. The trial's bar keeps its mark for one that it lacks.
    void mark(Route::BarEntry entry);
    /// A tap: marks the entry, or unmarks it when it was marked, and asks the navigator to jump to it.
    Q_INVOKABLE void choose(int index);

signals:
    void selectedIndexChanged();

private:
    Context &m_context;
    QList<Route::BarEntry> m_entries;
    int m_selectedIndex = -1;
};
