#pragma once

#include "screens/menu/FunctionView.h"

/// The player's menu, which lies over the room.
class PlayerFunctionView final : public FunctionView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit PlayerFunctionView(Context &context)
        : FunctionView(context)
    {}

    Q_INVOKABLE void showAccount();
    Q_INVOKABLE void showFinance();
    Q_INVOKABLE void showRules();
};
