#pragma once

#include "kit/stage/Screen.h"

/// What lies under every main view: the night sky on the way in, the felt after a login.
class Backdrop final : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool inGame READ inGame NOTIFY inGameChanged)

public:
    explicit Backdrop(Context &context);

    bool inGame() const { return m_inGame; }
    void setInGame(bool inGame);

signals:
    void inGameChanged();

private:
    bool m_inGame = false;
};
