#pragma once

#include <QQuaternion>
#include <QVector3D>

/// Where a die is, from the centre of the dish's floor: x to the right, y away from the player, z up.
/// An unturned die shows its result on top, the right way up.
struct DiePose
{
    QVector3D centre;
    QQuaternion turn;
};

/// One of the fifteen ways for a die to roll: five variants for each of the left, the middle and the right die.
/// Frames may be fractions. Lengths are in the units of a box 221 wide.
class RollClip
{
public:
    static constexpr int framesPerSecond = 24;
    static constexpr int startFrame = 2;
    /// The dice wait until this frame, when the cup is clear of them.
    static constexpr int releaseFrame = 13;

    static constexpr float halfEdge = 19.5F;
    static constexpr float edgeRadius = 5.5F;

    /// The die is 0, 1 or 2 from the left; any roll number chooses a variant.
    RollClip(int die, int rollNumber);

    int endFrame() const;
    /// At rest from the end frame on.
    DiePose poseAt(float frame) const;

private:
    struct Variant;
    static const Variant &variantOf(int die, int rollNumber);

    int m_die;
    const Variant *m_variant;
};
