#pragma once

#include "kit/Routes.h"

class BaseGuide;
class BaseGuide1;

/// Opens the guides, and keeps each of the two kinds to one at a time.
class Guides
{
public:
    explicit Guides(Context &context);

    void open(Route::Guide guide);
    /// Closes the open spotlight or tour, and leaves a card alone.
    void closeSpotlight();
    void closeAll();

private:
    void closeCard();

    Context &m_context;
    std::weak_ptr<BaseGuide> m_spotlight;
    std::weak_ptr<BaseGuide1> m_card;
};
