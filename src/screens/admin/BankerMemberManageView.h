#pragma once

#include "kit/stage/MyBaseView.h"

class BankerMemberManageView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    explicit BankerMemberManageView(Context &context)
        : MyBaseView(context)
    {}
};
