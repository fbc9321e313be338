#pragma once

#include "kit/stage/MyBaseView.h"

class PlayerCaiWuView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit PlayerCaiWuView(Context &context)
        : MyBaseView(context)
    {}
};
