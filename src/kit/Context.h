#pragma once

#include <memory>

class PopUpLayer;
class Routes;
class Screen;
class SoundFactory;
class Stage;
class ViewNavigator;
struct Core;

/// What every screen is handed: references to the things that the application object owns.
struct Context
{
    Core &core;
    Stage &stage;
    PopUpLayer &popUps;
    ViewNavigator &navigator;
    SoundFactory &sounds;
    Routes &routes;

    /// The one way to make a screen. When its last holder lets go, its clock stops at once and it is deleted in a
    /// later turn, so a handler may close its own screen.
    template <typename T, typename... Arguments>
    std::shared_ptr<T> make(Arguments &&...arguments)
    {
        return {new T(*this, std::forward<Arguments>(arguments)...), [this](T *screen) { retire(screen); }};
    }

    /// Makes a pop-up and opens it. The pop-up layer holds it until it closes.
    template <typename T, typename... Arguments>
    std::shared_ptr<T> open(Arguments &&...arguments)
    {
        auto popUp = make<T>(std::forward<Arguments>(arguments)...);
        popUp->open();
        return popUp;
    }

private:
    void retire(Screen *screen);
};
