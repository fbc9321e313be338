#pragma once

#include "screens/menu/FunctionView.h"

/// The banker's menu, the last entry of the bottom bar.
class BankerFunctionView final : public FunctionView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit BankerFunctionView(Context &context)
        : FunctionView(context)
    {}

    Q_INVOKABLE void showAccount();
    Q_INVOKABLE void showNotice();
    Q_INVOKABLE void showRules();
};
