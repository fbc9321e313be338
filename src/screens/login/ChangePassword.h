#pragma once

#include "platform/Timer.h"
#include "screens/login/NewPasswordWin.h"

/// The change of password that the user asks for.
class ChangePasswordWin final : public NewPasswordWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened from a function menu")
    Q_PROPERTY(InputField *oldPassword READ oldPassword CONSTANT)

public:
    explicit ChangePasswordWin(Context &context);

    InputField *oldPassword() { return &m_oldPassword; }

private:
    QString check() const override;
    void send(const QString &newPassword) override;
    void onAccepted(const QString &newPassword) override;
    QString refusalText(int failure) const override;

    InputField m_oldPassword;
};

/// The change that the server demands. Only success, or the end of the login, closes it.
class ChangePasswordMustWin final : public NewPasswordWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened at the server's demand")

public:
    explicit ChangePasswordMustWin(Context &context);

private:
    void commandInit() override;
    QString check() const override;
    void send(const QString &newPassword) override;
    void onAccepted(const QString &newPassword) override;

    Timer m_patience{clock()};
};
