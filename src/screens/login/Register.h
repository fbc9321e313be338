#pragma once

#include "kit/controls/InputField.h"
#include "kit/controls/ToggleSwitchMC.h"
#include "kit/popups/BasePopWin.h"
#include "platform/Tween.h"

/// Registers a banker, with a security question if wanted, and logs in with the new account.
class Register final : public BasePopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the login screen")
    Q_PROPERTY(InputField *account READ account CONSTANT)
    Q_PROPERTY(InputField *password READ password CONSTANT)
    Q_PROPERTY(InputField *repetition READ repetition CONSTANT)
    Q_PROPERTY(InputField *question READ question CONSTANT)
    Q_PROPERTY(InputField *answer READ answer CONSTANT)
    Q_PROPERTY(ToggleSwitchMC *securitySwitch READ securitySwitch CONSTANT)
    /// How far the question and its answer are unfolded, from 0 to 1.
    Q_PROPERTY(qreal unfolded READ unfolded NOTIFY unfoldedChanged)
    /// Whether the hint of the device's first registration shows.
    Q_PROPERTY(bool showsGuide READ showsGuide NOTIFY showsGuideChanged)

public:
    explicit Register(Context &context);

    InputField *account() { return &m_account; }
    InputField *password() { return &m_password; }
    InputField *repetition() { return &m_repetition; }
    InputField *question() { return &m_question; }
    InputField *answer() { return &m_answer; }
    ToggleSwitchMC *securitySwitch() { return &m_securitySwitch; }
    qreal unfolded() const { return m_unfolded; }
    bool showsGuide() const { return m_showsGuide; }

    Q_INVOKABLE void confirm();

signals:
    void unfoldedChanged();
    void showsGuideChanged();

private:
    void commandInit() override;
    /// Keeps what passes; gives the text of the first check that fails, or none.
    QString check();
    void onSecuritySwitched();
    void foldTo(qreal target, Task finished = {});
    void REGIST(const Json &reply);

    InputField m_account;
    InputField m_password;
    InputField m_repetition;
    InputField m_question;
    InputField m_answer;
    ToggleSwitchMC m_securitySwitch;
    Tween m_fold{clock()};
    /// The account and the password that passed the checks.
    QString m_un;
    QString m_ps;
    /// The question and the answer, kept while their inputs are folded away.
    QString m_qt = QStringLiteral("你的生日日期");
    QString m_at;
    qreal m_unfolded = 0;
    bool m_showsGuide = false;
};
