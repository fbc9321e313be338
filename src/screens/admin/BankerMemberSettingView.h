#pragma once

#include "kit/stage/MyBaseView.h"

class BankerMemberSettingView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    BankerMemberSettingView(Context &context, Player member)
        : MyBaseView(context)
        , m_member(std::move(member))
    {}

private:
    Player m_member;
};
