/*
 * Runs one tween over a frame number and derives the throw from it. play() sets the faces and
 * clips and starts the tween, each step goes through show(), and shake(), reveal() and dish() are
 * computed from the current frame on demand. Without a frame they read as at the start, with the
 * cup down.
 */
#include "screens/room/dice/DiceRoll.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

using Frames = std::chrono::duration<double, std::ratio<1, RollClip::framesPerSecond>>;

/// The cup has three frames to itself before the clips start.
constexpr double firstFrame = RollClip::startFrame - 3;
constexpr double swings = 3;
constexpr double liftFrame = 10;
constexpr double revealFrames = 8;

/// The tray under the cup, which turns into the dish as the view swings up.
constexpr QRectF sideView(-55, 19, 110, 27);
constexpr QRectF topView(-DiceRoll::dishRadius, -75, 2 * DiceRoll::dishRadius, 144);

} // namespace

DiceRoll::DiceRoll(Clock &clock)
    : m_tween(clock)
{}

void DiceRoll::play(const QList<int> &faces, const QList<int> &rollNumbers, Task ended)
{
    double lastFrame = 0;
    for (int die = 0; die < diceCount; ++die) {
        m_faces.at(die) = faces.value(die, face(die));
        m_clips.at(die) = RollClip(die, rollNumbers.value(die));
        lastFrame = std::max<double>(lastFrame, m_clips.at(die).endFrame());
    }
    // The slowest die sets the length: a last frame of 46 makes 47 frames from -1 on, about 1958
    // ms.
    m_tween.start(
        std::chrono::round<Milliseconds>(Frames(lastFrame - firstFrame)), QEasingCurve::Linear,
        [this, lastFrame](double progress) { show(std::lerp(firstFrame, lastFrame, progress)); }, std::move(ended));
    show(firstFrame);
}

void DiceRoll::clear()
{
    // The tween has to stop first, or its next step would set a frame again.
    hold();
    show(std::nullopt);
}

double DiceRoll::shake() const
{
    const double time = (m_frame.value_or(firstFrame) - firstFrame) / (liftFrame - firstFrame);
    // Past the lift the sine below turns negative, and its root would be NaN.
    if (time >= 1)
        return 0;
    const double strength = std::sqrt(std::sin(std::numbers::pi * time));
    return strength * std::sin(2 * std::numbers::pi * swings * time);
}

double DiceRoll::reveal() const
{
    // Frame 12 gives a time of 0.25, which eases to about 0.16.
    const double time = std::clamp((m_frame.value_or(firstFrame) - liftFrame) / revealFrames, 0.0, 1.0);
    return time * time * (3 - 2 * time);
}

QRectF DiceRoll::dish() const
{
    const double share = reveal();
    return {sideView.topLeft() * (1 - share) + topView.topLeft() * share,
            sideView.size() * (1 - share) + topView.size() * share};
}

void DiceRoll::show(std::optional<double> frame)
{
    if (std::exchange(m_frame, frame) != frame)
        emit moved();
}
