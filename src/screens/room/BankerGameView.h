#pragma once

#include "kit/stage/MyBaseView.h"

class BankerGameView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit BankerGameView(Context &context)
        : MyBaseView(context)
    {}

    void clear() {}
};
