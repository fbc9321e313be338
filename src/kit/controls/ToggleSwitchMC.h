#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// An on/off switch whose knob can be tapped or dragged, shown by a `ToggleSwitchMCForm`.
class ToggleSwitchMC : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ selected NOTIFY changed)
    /// From 1, when off, to 101, when on.
    Q_PROPERTY(qreal knobX READ knobX NOTIFY knobMoved)
    Q_PROPERTY(bool dragging READ dragging NOTIFY knobMoved)

public:
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    qreal knobX() const;
    bool dragging() const { return m_dragX.has_value(); }

    Q_INVOKABLE void dragKnobTo(qreal x);
    /// After a drag the knob's place decides; without one this was a tap, and toggles.
    Q_INVOKABLE void release();
    Q_INVOKABLE void cancelDrag();

signals:
    /// At every write and every release, also one that leaves the state as it was.
    void changed();
    void knobMoved();

private:
    std::optional<qreal> m_dragX;
    bool m_selected = false;
};
