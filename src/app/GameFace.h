#pragma once

#include "app/BankerBottomButtonBar.h"
#include "kit/stage/Screen.h"

/// The game navigator: the main view from a login to its logout. It opens the role's room, carries out the jumps of
/// the banker's bar, answers the back key, and logs in again after a reconnect.
class GameFace final : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(BankerBottomButtonBar *bottomBar READ bottomBar CONSTANT)

public:
    explicit GameFace(Context &context);

    BankerBottomButtonBar *bottomBar() { return &m_bottomBar; }

private:
    void initialize() override;
    void onRemoved() override;
    void commandInit();
    template <typename View>
    void jumpTo();

    void BACK_KEY_PRESSED();
    void BANKER_FUNCTION_JUMP(const Json &index);
    void CONNECT_SUCCESS();
    void MANAGE_PLAYER();

    BankerBottomButtonBar m_bottomBar;
};
