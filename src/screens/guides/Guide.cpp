/*
 * Carries a guide from its opening to its closing. An answer to the card either starts the tour or
 * acts on the button and closes the guide, and taps then move through the steps. One index holds
 * the position, 0 for the card and n for step n, and the texts shown follow from it. The tap on
 * the last step sends the script's ending, if there is one, and closes.
 */
#include "screens/guides/Guide.h"

#include "core/Core.h"
#include "kit/stage/Stage.h"

using namespace Qt::StringLiterals;

Guide::Guide(Context &context, GuideScript script)
    : PopUp(context)
    , m_script(std::move(script))
{}

void Guide::open()
{
    addToLayer();
    announceOpening();
}

void Guide::close()
{
    if (!isOnScreen())
        return;
    context().stage.clearFocus();
    removeFromLayer();
    announceClosing();
}

void Guide::answer(bool yes)
{
    const GuideButton::Action action = yes ? card().yes.action : card().no.action;
    switch (action) {
    case GuideButton::StartTour:
        core().store.setOnce(StoreKey::playerGameFirst);
        // Returns without closing, since the tour goes on in this same guide.
        startTour();
        return;
    case GuideButton::Register:
        core().bus.dispatchCommand(CommandOfComponent::REGISTER_BANKER);
        break;
    case GuideButton::LogOut:
    case GuideButton::LogOutToTryMember:
        core().serverData.disconnect();
        // Set before the command goes out, so that whatever handles the logout can already read
        // it. A plain logout clears it.
        core().session.isPlayerLoginGuide = action == GuideButton::LogOutToTryMember;
        core().bus.dispatchCommand(CommandOfComponent::LOGIN_OUT);
        break;
    case GuideButton::Dismiss:
        break;
    }
    close();
}

BaseGuide::BaseGuide(Context &context, GuideScript script)
    : Guide(context, std::move(script))
    , m_guideIndex(Guide::script().card ? 0 : 1)
{}

QString BaseGuide::count() const
{
    return script().isSpotlight() ? QString() : u"%1 / %2"_s.arg(m_guideIndex).arg(script().steps.size());
}

QString BaseGuide::prompt() const
{
    if (script().isSpotlight())
        return u"点击亮起的按钮"_s;
    return isLastStep() ? u"点击屏幕完成"_s : u"点击屏幕继续"_s;
}

void BaseGuide::tap(QPointF position, QRectF hole)
{
    if (!script().isSpotlight() || hole.contains(position))
        advance();
    else if (hole.isEmpty()) // With nothing to tap, a spotlight would lock the screen for good.
        close();
}

void BaseGuide::advance()
{
    if (isLastStep()) {
        // Sent before `close`, so its handler may open another guide and close this one first.
        if (const auto &ending = script().ending)
            core().bus.dispatchCommand(ending->code, ending->data);
        close();
        return;
    }
    ++m_guideIndex;
    // A script without a card starts at step 1 and never comes through here for it, so a cue on
    // that step would not be sent.
    if (step().cue.exists())
        core().bus.dispatchCommand(CommandOfComponent::GUIDE_NEXT, step().cue);
    emit stepChanged();
}
