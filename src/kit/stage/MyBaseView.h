#pragma once

#include "kit/Routes.h"
#include "kit/stage/Screen.h"

/// A view of the game navigator. Its form is usually a `ViewFrame`.
class MyBaseView : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views are made by the navigator")

public:
    static constexpr Milliseconds showTransition{250};

    /// Whether the view stays as it is under a view pushed over it. Otherwise it is discarded, and made anew on return.
    virtual bool staysAlive() const { return false; }

    /// Pops this view, unless it is the only one or no longer the active one.
    Q_INVOKABLE void goBack();

protected:
    explicit MyBaseView(Context &context);

    /// Runs once, when the view's first show transition has ended. Most views open their channel and ask here.
    virtual void EFFECT_END() {}

    ViewNavigator &navigator() const { return context().navigator; }
    /// Opens the guide if its flag in the store is not set, and sets the flag.
    void guideOnce(const QString &flag, Route::Guide guide);

    /// Opens a dialog that closes, at the latest, when this view leaves the screen.
    template <typename Dialog, typename... Arguments>
    std::shared_ptr<Dialog> openDialog(Arguments &&...arguments)
    {
        auto dialog = context().open<Dialog>(std::forward<Arguments>(arguments)...);
        connect(this, &MyBaseView::removedFromScreen, dialog.get(), &Dialog::close);
        return dialog;
    }

private:
    bool m_transitionEnded = false;
};
