#pragma once

#include "kit/stage/MyBaseView.h"

class BankerLookPlayerCaiWuView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit BankerLookPlayerCaiWuView(Context &context, const Player & /*member*/)
        : MyBaseView(context)
    {}
};
