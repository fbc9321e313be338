#pragma once

#include "kit/stage/MyBaseView.h"

class BankerFunctionView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit BankerFunctionView(Context &context)
        : MyBaseView(context)
    {}
};
