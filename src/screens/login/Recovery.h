#pragma once

#include "screens/login/NewPasswordWin.h"

// The three steps of password recovery. Each replaces itself by the next without a closing, so the login screen
// keeps its inputs hidden throughout.

/// Takes the account and fetches its security question.
class Password1 final : public BasePopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the login screen")
    Q_PROPERTY(InputField *account READ account CONSTANT)

public:
    explicit Password1(Context &context);

    InputField *account() { return &m_account; }

    Q_INVOKABLE void confirm();

private:
    void commandInit() override;
    void GET_QUEST(const Json &reply);

    InputField m_account;
    QString m_username;
};

/// Has the server check the answer. The account is shown but cannot be changed: it is the one that step 3 resets.
class Password2 final : public BasePopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by step 1")
    Q_PROPERTY(InputField *account READ account CONSTANT)
    Q_PROPERTY(QString question READ question CONSTANT)
    Q_PROPERTY(InputField *answer READ answer CONSTANT)

public:
    Password2(Context &context, QString username, QString question);

    InputField *account() { return &m_account; }
    QString question() const { return m_question; }
    InputField *answer() { return &m_answer; }

    Q_INVOKABLE void confirm();

private:
    void commandInit() override;
    void ANSWER_QUEST(const Json &reply);

    QString m_username;
    QString m_question;
    InputField m_account;
    InputField m_answer;
};

/// Sets the new password.
class Password3 final : public NewPasswordWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by step 2")

public:
    Password3(Context &context, QString username);

private:
    QString check() const override;
    void send(const QString &newPassword) override;

    QString m_username;
};
