#pragma once

#include "kit/controls/InputField.h"
#include "kit/popups/BasePopWin.h"

/// What the three dialogs that set a password share: the new password typed twice, and the wait for the reply.
class NewPasswordWin : public BasePopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base")
    Q_PROPERTY(InputField *password READ password CONSTANT)
    Q_PROPERTY(InputField *repetition READ repetition CONSTANT)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY canConfirmChanged)

public:
    InputField *password() { return &m_password; }
    InputField *repetition() { return &m_repetition; }
    bool canConfirm() const { return m_canConfirm; }

    Q_INVOKABLE void confirm();

signals:
    void canConfirmChanged();

protected:
    NewPasswordWin(Context &context, int replyCode);

    /// The text of the first check that fails, or none.
    virtual QString check() const = 0;
    virtual void send(const QString &newPassword) = 0;
    virtual void onAccepted(const QString & /*newPassword*/) {}
    virtual QString refusalText(int failure) const;

    const QString &typed() const { return m_password.text(); }
    bool isTooShort() const;
    bool isMistyped() const { return typed() != m_repetition.text(); }
    void allowConfirm(bool allowed) { assign(this, m_canConfirm, allowed, &NewPasswordWin::canConfirmChanged); }

private:
    void onReply(const Json &reply);

    int m_replyCode;
    InputField m_password;
    InputField m_repetition;
    /// What went to the server, whatever the inputs hold by the time it answers.
    QString m_sent;
    bool m_canConfirm = true;
};
