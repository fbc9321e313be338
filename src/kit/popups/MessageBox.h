#pragma once

#include "kit/controls/Html.h"
#include "kit/popups/PopUp.h"

#include <QPointer>

#include <functional>
#include <source_location>
#include <vector>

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
    /// The buttons: OK and Cancel, or Yes and No.
    enum class Answer { OK, Cancel, Yes, No };

    /// The text is shown as it stands. Ask the box that is returned for what its buttons do; it lives until a button
    /// is pressed. When many pop-ups are open, a box like one that is open already is not shown again: that one is
    /// handed back.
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

    /// Runs the action when the answer's button is pressed, before the box leaves the screen, if the receiver still
    /// lives then. A box handed back by `show` is asked again by the same code: an action asked for from the same
    /// place for the same receiver is kept once, so that one press runs it once.
    void on(Answer answer, const QObject *receiver, std::function<void()> action,
            std::source_location asker = std::source_location::current());

    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();

signals:
    void captionsChanged();

private:
    struct Action
    {
        Answer answer;
        QPointer<const QObject> receiver;
        std::source_location asker;
        std::function<void()> run;
    };

    void answer(Answer answer);

    std::vector<Action> m_actions;
    Type m_type;
    QString m_title;
    Html m_message;
    QString m_acceptCaption;
    QString m_rejectCaption;
};
