/*
 * Moves pop-ups on and off their layer, whose shared pointer holds each one from addToLayer() to
 * removeFromLayer(). Announcing is a separate step, so that a pop-up can come and go silently.
 */
#include "kit/popups/PopUp.h"

#include "core/Core.h"
#include "kit/stage/Stage.h"

void PopUp::addToLayer()
{
    if (isOnScreen())
        return;
    // The pop-up must belong to a shared_ptr already, or shared_from_this() throws.
    context().popUps.hold(shared_from_this());
    addToScreen(context().stage.layer(Stage::Layer::PopUps));
}

void PopUp::removeFromLayer()
{
    removeFromScreen();
    context().popUps.release(this);
}

void PopUp::announceOpening()
{
    core().bus.dispatchCommand(CommandOfComponent::POP_UP_WIN_OPEN);
}

void PopUp::announceClosing()
{
    core().bus.dispatchCommand(CommandOfComponent::POP_UP_WIN_CLOSE);
}

void PopUpLayer::release(const Screen *popUp)
{
    // Removes nothing if the pop-up is not held, as when a dialog closes while aside.
    std::erase_if(m_open, [popUp](const auto &held) { return held.get() == popUp; });
}

void BasePopComponent::open()
{
    if (isOnScreen())
        return;
    addToLayer();
    announceOpening();
}

void BasePopComponent::close()
{
    if (isOnScreen())
        context().stage.clearFocus();
    removeFromLayer();
    emit closed();
    announceClosing();
}
