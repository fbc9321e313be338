#pragma once

#include "kit/stage/MyBaseView.h"

class PlayerGameView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit PlayerGameView(Context &context)
        : MyBaseView(context)
    {}
};
