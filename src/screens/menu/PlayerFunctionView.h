#pragma once

#include "kit/stage/MyBaseView.h"

class PlayerFunctionView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit PlayerFunctionView(Context &context)
        : MyBaseView(context)
    {}
};
