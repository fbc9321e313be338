#include "kit/stage/MyBaseView.h"

#include "core/Core.h"
#include "kit/stage/ViewNavigator.h"

#include <utility>

MyBaseView::MyBaseView(Context &context)
    : Screen(context)
{
    // A view that is covered before its transition ends starts when it has come back.
    connect(this, &MyBaseView::addedToScreen, this, [this] {
        clock().schedule(showTransition, [this] {
            if (isOnScreen() && !std::exchange(m_transitionEnded, true))
                EFFECT_END();
        });
    });
}

void MyBaseView::goBack()
{
    if (navigator().activeView() == this && navigator().depth() > 1)
        navigator().popView();
}

void MyBaseView::guideOnce(const QString &flag, Route::Guide guide)
{
    if (core().store.setOnce(flag))
        routes().openGuide(guide);
}
