#pragma once

#include "kit/stage/MyBaseView.h"

class BankerCaiWuView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit BankerCaiWuView(Context &context)
        : MyBaseView(context)
    {}
};
