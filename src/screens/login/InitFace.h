#pragma once

#include "core/util/LanguageManage.h"
#include "kit/controls/InputField.h"
#include "kit/stage/Screen.h"

class APILoader;
enum class LoginType;

/// The login screen: it fetches the configuration file, offers an update, connects, and then shows the form.
class InitFace final : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString stateText READ stateText NOTIFY stateTextChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(InputField *account READ account CONSTANT)
    Q_PROPERTY(InputField *password READ password CONSTANT)
    Q_PROPERTY(bool remembers READ remembers NOTIFY remembersChanged)
    Q_PROPERTY(bool showsForm READ showsForm NOTIFY showsFormChanged)
    /// False while a dialog, a guide or the trial chooser lies over the form.
    Q_PROPERTY(bool showsInputs READ showsInputs NOTIFY showsInputsChanged)
    Q_PROPERTY(bool showsTrialChooser READ showsTrialChooser NOTIFY showsTrialChooserChanged)
    /// Whether the form points at itself for a banker who came back to try a member's account.
    Q_PROPERTY(bool showsMemberHint READ showsMemberHint NOTIFY showsFormChanged)

public:
    explicit InitFace(Context &context);
    ~InitFace() override;

    QString versionText() const { return m_versionText; }
    QString stateText() const { return m_stateText; }
    QString errorText() const { return m_errorText; }
    InputField *account() { return &m_account; }
    InputField *password() { return &m_password; }
    bool remembers() const { return m_remembers; }
    bool showsForm() const { return m_showsForm; }
    bool showsInputs() const { return m_showsInputs; }
    bool showsTrialChooser() const { return m_showsTrialChooser; }
    bool showsMemberHint() const { return m_showsMemberHint; }

    Q_INVOKABLE void setRemembers(bool remembers);
    /// Enter in the account input.
    Q_INVOKABLE void finishAccount();
    Q_INVOKABLE void logIn();
    Q_INVOKABLE void openRegistration();
    Q_INVOKABLE void openRecovery();
    Q_INVOKABLE void showTrialChooser(bool shown);
    Q_INVOKABLE void tryAsBanker();
    Q_INVOKABLE void tryAsPlayer();

signals:
    void stateTextChanged();
    void errorTextChanged();
    void remembersChanged();
    void showsFormChanged();
    void showsInputsChanged();
    void showsTrialChooserChanged();

private:
    void initialize() override;
    void onRemoved() override;
    void commandInit();
    void recallAccount();

    void loadConfiguration();
    void applyConfiguration(const Json &file);
    void offerUpdate(const QString &version);
    void connectServer();
    void reconnect();
    void finishStart(const QString &state);
    void showLoginFace();

    bool check();
    void logInAs(LoginType type);

    void CONNECT_SUCCESS();
    void LOGIN_FAIL(const Json &reply);
    void BACK_KEY_PRESSED();

    void setState(const QString &text) { assign(this, m_stateText, text, &InitFace::stateTextChanged); }
    void showError(const QString &text) { assign(this, m_errorText, text, &InitFace::errorTextChanged); }
    void showInputs(bool shown) { assign(this, m_showsInputs, shown, &InitFace::showsInputsChanged); }

    LanguageManage m_language;
    std::unique_ptr<APILoader> m_loader;
    InputField m_account;
    InputField m_password;
    QString m_versionText;
    QString m_stateText;
    QString m_errorText;
    bool m_remembers = false;
    bool m_showsForm = false;
    bool m_showsInputs = true;
    bool m_showsTrialChooser = false;
    bool m_showsMemberHint = false;
};
