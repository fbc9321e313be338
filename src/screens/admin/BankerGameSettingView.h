#pragma once

#include "kit/stage/MyBaseView.h"

class BankerGameSettingView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit BankerGameSettingView(Context &context)
        : MyBaseView(context)
    {}
};
