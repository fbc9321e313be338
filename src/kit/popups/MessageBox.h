#pragma once

#include "kit/controls/Html.h"
#include "kit/popups/PopUp.h"

/// A modal message with one or two buttons. Boxes stack, and nothing but a button closes one.
class MessageBox final : public PopWin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use MessageBox::show")
    Q_PROPERTY(Type type READ type CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    /// As markup.
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool centred READ centred CONSTANT)
    Q_PROPERTY(QString acceptCaption READ acceptCaption NOTIFY captionsChanged)
    Q_PROPERTY(QString rejectCaption READ rejectCaption NOTIFY captionsChanged)

public:
    enum class Type { OK, OKCANCEL, YESNO };
    Q_ENUM(Type)

    /// The text is shown as it stands. Connect to the box that is returned; it lives until a button is pressed.
    static MessageBox *show(Context &context, Type type, const QString &title, const QString &text);
    static MessageBox *show(Context &context, Type type, const QString &title, const Html &message);

    MessageBox(Context &context, Type type, QString title, Html message);

    Type type() const { return m_type; }
    QString title() const { return m_title; }
    QString message() const { return m_message.markup; }
    bool centred() const;
    QString acceptCaption() const { return m_acceptCaption; }
    QString rejectCaption() const { return m_rejectCaption; }
    void setCaptions(const QString &accept, const QString &reject);

    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();

signals:
    // Each comes before the box leaves the screen.
    void messageBoxOK();
    void messageBoxCANCEL();
    void messageBoxYES();
    void messageBoxNO();

    void captionsChanged();

private:
    Type m_type;
    QString m_title;
    Html m_message;
    QString m_acceptCaption;
    QString m_rejectCaption;
};
