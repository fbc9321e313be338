#include "screens/room/dice/RollClip.h"

#include <QGenericMatrix>
#include <QtMath>

#include <algorithm>
#include <array>
#include <numbers>

/// Angles are in degrees.
struct RollClip::Variant
{
    int endFrame;
    int bounces;
    /// The height of the first bounce.
    float leap;
    /// How far the die goes head over heels, and sideways, and how far it spins like a top.
    float tumble;
    float cartwheel;
    float spin;
    /// How far ahead of its place in the ring it strikes the rim.
    float veer;
    /// Where it comes to lie: its distance from the centre, how far round from its place, and how far askew.
    float restDistance;
    float restVeer;
    float restYaw;
};

namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// The dice circle the dish together, a third of a turn apart, so that no mix of variants runs one into another.
constexpr std::array places{210.F, 90.F, 330.F};
constexpr float swirl = 220;
constexpr float swirlEndFrame = 35;
constexpr float startDistance = 27;
constexpr float rimDistance = 47;
/// Dice stand tall and so look farther back than they lie; their ring drifts forward by this much.
constexpr float drift = 8;

// Moments of a roll, as shares of its length.
constexpr float rimStruck = 0.3F;
constexpr float lastLanding = 0.68F;
constexpr float lastTopple = 0.82F;

/// How much of a bounce's time in the air the next one keeps.
constexpr float restitution = 0.66F;
constexpr float rockAngle = 16;

/// From 1 at the start to 0 at `end`, slowing down on the way.
float fading(float time, float end, float power)
{
    return std::pow(1 - std::clamp(time / end, 0.F, 1.F), power);
}

QVector3D onFloor(float distance, float degrees)
{
    const float angle = qDegreesToRadians(degrees);
    return {distance * std::cos(angle), distance * std::sin(angle), 0};
}

/// Ever shorter and lower parabolas that fill the time from 0 to 1; the first is 1 high.
float bounceHeight(float time, int bounces)
{
    const float first = (1 - restitution) / (1 - std::pow(restitution, float(bounces)));
    float span = first;
    for (int bounce = 0; bounce < bounces; ++bounce) {
        if (time < span)
            return 4 * time * (span - time) / (first * first);
        time -= span;
        span *= restitution;
    }
    return 0;
}

/// The die tips past flat once it has toppled for the last time, and rocks back.
float rocking(float time)
{
    const float since = std::max(0.F, (time - lastTopple) / (1 - lastTopple));
    return rockAngle * std::sin(2 * pi * since) * fading(since, 1, 1.5F);
}

/// How high the centre is when the lowest corner just touches the floor.
float standingHeight(const QQuaternion &turn)
{
    const QMatrix3x3 axes = turn.toRotationMatrix();
    const float reach = std::abs(axes(2, 0)) + std::abs(axes(2, 1)) + std::abs(axes(2, 2));
    return (RollClip::halfEdge - RollClip::edgeRadius) * reach + RollClip::edgeRadius;
}

} // namespace

RollClip::RollClip(int die, int rollNumber)
    : m_die(die)
    , m_variant(&variantOf(die, rollNumber))
{}

const RollClip::Variant &RollClip::variantOf(int die, int rollNumber)
{
    static constexpr int perDie = 5;
    static constexpr std::array<Variant, 15> variants{{
        // Left.
        {46, 4, 34, 630, 180, 120, 12, 40, 4, -14},
        {45, 3, 44, -540, 270, -90, -14, 43, -10, 10},
        {37, 2, 26, 360, -180, 200, 6, 38, 8, 19},
        {45, 5, 22, -720, -90, 60, -8, 44, 0, -6},
        {44, 3, 16, 270, 360, -480, 15, 41, -5, -21},
        // Middle.
        {52, 4, 30, 810, -270, 540, -10, 35, 0, 8},
        {39, 2, 32, -450, 90, -140, 14, 38, 10, -16},
        {44, 3, 20, 540, 360, 80, -15, 36, -9, 20},
        {48, 5, 28, -720, -180, -260, 5, 40, 5, -5},
        {45, 3, 14, 360, -450, 420, 10, 37, -4, -11},
        // Right.
        {41, 3, 40, -540, 180, 100, -12, 41, -3, 15},
        {43, 4, 20, 630, -90, -320, 13, 44, 9, -9},
        {46, 3, 46, 450, 450, 160, -5, 39, -8, -19},
        {36, 2, 18, -360, -270, -120, 15, 42, 4, 5},
        {36, 3, 30, 450, 90, 300, -15, 40, 0, 22},
    }};
    return variants.at(die * perDie + std::max(rollNumber % perDie, 0));
}

int RollClip::endFrame() const
{
    return m_variant->endFrame;
}

DiePose RollClip::poseAt(float frame) const
{
    const Variant &roll = *m_variant;
    const float played = std::max(0.F, frame - releaseFrame);
    const float time = std::min(1.F, played / float(roll.endFrame - releaseFrame));

    const float tumble =
        roll.tumble * fading(time, lastTopple, 1.15F) - std::copysign(1.F, roll.tumble) * rocking(time);
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(0, 0, 1, roll.restYaw + roll.spin * fading(time, 1, 2))
                             * QQuaternion::fromAxisAndAngle(1, 0, 0, tumble)
                             * QQuaternion::fromAxisAndAngle(0, 1, 0, roll.cartwheel * fading(time, lastLanding, 1.5F));

    // Out to the rim at an even speed, then back to rest ever more slowly.
    const float outward = std::min(1.F, time / rimStruck);
    const float back = 1 - fading(time - rimStruck, lastTopple - rimStruck, 2);
    const float distance = std::lerp(std::lerp(startDistance, rimDistance, outward), roll.restDistance, back);
    const float bearing = places.at(m_die) - swirl * fading(played, swirlEndFrame - releaseFrame, 1.8F)
                          + std::lerp(roll.veer * outward, roll.restVeer, back);

    QVector3D centre = onFloor(distance, bearing) - QVector3D(0, drift * back, 0);
    centre.setZ(standingHeight(turn) + roll.leap * bounceHeight(time / lastLanding, roll.bounces));
    return {centre, turn};
}
