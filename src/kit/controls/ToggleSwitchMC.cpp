/*
 * Keeps a switch's state and, during a drag, a separate knob position that hides the resting one
 * until the drag is released or cancelled.
 */
#include "kit/controls/ToggleSwitchMC.h"

#include <algorithm>

namespace {
constexpr qreal offX = 1;
constexpr qreal onX = 101;
constexpr qreal farthestDrag = 102;
constexpr qreal tippingPoint = 50;
} // namespace

void ToggleSwitchMC::setSelected(bool selected)
{
    m_selected = selected;
    cancelDrag();
    emit changed();
}

qreal ToggleSwitchMC::knobX() const
{
    return m_dragX.value_or(m_selected ? onX : offX);
}

void ToggleSwitchMC::dragKnobTo(qreal x)
{
    m_dragX = std::clamp(x, offX, farthestDrag);
    emit knobMoved();
}

void ToggleSwitchMC::release()
{
    // The argument is worked out before setSelected clears the drag. A knob let go at 50 gives
    // off, at 51 on.
    setSelected(m_dragX ? *m_dragX > tippingPoint : !m_selected);
}

void ToggleSwitchMC::cancelDrag()
{
    m_dragX.reset();
    emit knobMoved();
}
