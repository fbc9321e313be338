#pragma once

#include "kit/controls/ToggleSwitchMC.h"
#include "kit/stage/MyBaseView.h"

/// What the menus of both roles offer.
class FunctionView : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString userName READ userName CONSTANT)
    /// A trial has no account on a server, and hides the entries that need one.
    Q_PROPERTY(bool trial READ trial CONSTANT)
    /// False when the bottom bar led here.
    Q_PROPERTY(bool pushed MEMBER m_pushed CONSTANT)
    Q_PROPERTY(ToggleSwitchMC *soundSwitch READ soundSwitch CONSTANT)

public:
    QString userName() const;
    bool trial() const;
    ToggleSwitchMC *soundSwitch() { return &m_soundSwitch; }

    Q_INVOKABLE void showFeedback();
    Q_INVOKABLE void changePassword();
    Q_INVOKABLE void changeAccount();

protected:
    explicit FunctionView(Context &context);

private:
    void EFFECT_END() override;

    ToggleSwitchMC m_soundSwitch;
    bool m_pushed;
};
