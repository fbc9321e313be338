#pragma once

#include "kit/popups/PopUp.h"

/// A full-screen dialog with one message line. Its form is a `DialogFrame`. Whoever keeps it may open it again.
class BasePopWin : public PopUp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened from C++")
    /// Whether the dialog dims what lies below.
    Q_PROPERTY(bool modal READ modal NOTIFY modalChanged)
    Q_PROPERTY(bool acceptsInput READ acceptsInput NOTIFY acceptsInputChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool messageIsSuccess READ messageIsSuccess NOTIFY messageChanged)

public:
    /// A dialog that is not modal lets taps beside its panel through to what lies below.
    void open(bool modal = true);
    /// Closes once for each opening.
    Q_INVOKABLE void close();
    /// Takes an open dialog off the screen without closing it, while what it belongs to is covered, and puts it back.
    void stepAside();
    void comeBack();
    /// Stops taking input now, and closes after the delay.
    void delayClose(Milliseconds delay);

    bool modal() const { return m_modal; }
    bool acceptsInput() const { return m_acceptsInput; }
    QString message() const { return m_message; }
    bool messageIsSuccess() const { return m_messageIsSuccess; }

signals:
    void closed();
    void modalChanged();
    void acceptsInputChanged();
    void messageChanged();

protected:
    using PopUp::PopUp;

    /// Runs once, at the first opening: the place to add the reply codes to `commandChannel`.
    virtual void commandInit() {}
    /// Takes the dialog off the screen and announces it.
    virtual void onClosed();

    void showError(const QString &text) { showMessage(text, false); }
    void showSuccess(const QString &text) { showMessage(text, true); }
    void clearMessage() { showError({}); }

private:
    void initialize() final { commandInit(); }
    void blockInput();
    void showMessage(const QString &text, bool success);

    QString m_message;
    bool m_messageIsSuccess = false;
    bool m_modal = true;
    bool m_acceptsInput = true;
    bool m_closing = false;
    bool m_aside = false;
};
