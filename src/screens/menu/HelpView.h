#pragma once

#include "kit/stage/MyBaseView.h"

/// The rules, a page to each tab. The two roles differ only in the pages that their forms name.
class HelpView : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit HelpView(Context &context);

    Q_INVOKABLE void select(int index);

signals:
    void selectedIndexChanged();

private:
    int m_selectedIndex = 0;
};

class PlayerHelpView final : public HelpView
{
    Q_OBJECT

public:
    using HelpView::HelpView;
};

class BankerHelpView final : public HelpView
{
    Q_OBJECT

public:
    using HelpView::HelpView;
};
