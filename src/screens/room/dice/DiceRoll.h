#pragma once

#include "platform/Tween.h"
#include "screens/room/dice/RollClip.h"

#include <QObject>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>

/// One throw, played on the clock: the cup shakes and lifts, the view swings up over the dish, and three dice roll.
class DiceRoll : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the dice box")
    Q_PROPERTY(bool thrown READ isThrown NOTIFY moved)
    /// How far the cup has swung, from -1 (left) to 1 (right).
    Q_PROPERTY(double shake READ shake NOTIFY moved)
    /// From 0, the cup down and seen from the side, to 1, the cup gone and the dish seen from above.
    Q_PROPERTY(double reveal READ reveal NOTIFY moved)
    /// The dish's outline as it is seen now, from the centre of the dial.
    Q_PROPERTY(QRectF dish READ dish NOTIFY moved)

public:
    static constexpr int diceCount = 3;
    static constexpr double dishRadius = 80;

    explicit DiceRoll(Clock &clock);

    /// A die without an entry in `faces` keeps the face that it had. `ended` runs when the last die lies still.
    void play(const QList<int> &faces, const QList<int> &rollNumbers, Task ended);
    /// Puts the cup back.
    void clear();
    void hold() { m_tween.stop(); }

    bool isThrown() const { return m_frame.has_value(); }
    double shake() const;
    double reveal() const;
    QRectF dish() const;
    int face(int die) const { return m_faces.at(die); }
    DiePose pose(int die) const { return m_clips.at(die).poseAt(float(m_frame.value_or(0))); }

signals:
    void moved();

private:
    void show(std::optional<double> frame);

    Tween m_tween;
    std::array<RollClip, diceCount> m_clips{{{0, 0}, {1, 0}, {2, 0}}};
    std::array<int, diceCount> m_faces{1, 1, 1};
    /// The frame that the clips have reached; none until the dice are thrown.
    std::optional<double> m_frame;
};
