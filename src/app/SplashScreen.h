#pragma once

#include "kit/stage/Screen.h"

/// The logo on the night sky, while the client starts.
class SplashScreen final : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")

public:
    explicit SplashScreen(Context &context)
        : Screen(context)
    {}
};
