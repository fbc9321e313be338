/*
 * Picks the kind of guide by its script: one with steps replaces the open spotlight or tour, one
 * without replaces the open card. The weak pointers do not keep a guide alive, so one that has
 * gone is skipped.
 */
#include "screens/guides/Guides.h"

#include "screens/guides/Guide.h"

Guides::Guides(Context &context)
    : m_context(context)
{}

void Guides::open(Route::Guide guide)
{
    GuideScript script = GuideScript::of(guide);
    if (!script.steps.empty()) {
        closeSpotlight();
        m_spotlight = m_context.open<BaseGuide>(std::move(script));
        return;
    }

    closeCard();
    const auto card = m_context.open<BaseGuide1>(std::move(script));
    m_card = card;
    if (BaseGuide *below = m_spotlight.lock().get()) {
        below->setCovered(true);
        // With `below` as the context object, the connection ends if that guide is destroyed
        // before the card leaves.
        QObject::connect(card.get(), &Screen::removedFromScreen, below, [below] { below->setCovered(false); });
    }
}

void Guides::closeSpotlight()
{
    if (const auto guide = m_spotlight.lock())
        guide->close();
}

void Guides::closeCard()
{
    if (const auto guide = m_card.lock())
        guide->close();
}

void Guides::closeAll()
{
    closeSpotlight();
    closeCard();
}
