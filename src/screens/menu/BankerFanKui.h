#pragma once

#include "core/web/Feedback.h"
#include "kit/controls/InputField.h"
#include "kit/stage/MyBaseView.h"

/// The feedback (反馈) form, for players as well as bankers.
class BankerFanKui final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(InputField *contact READ contact CONSTANT)
    Q_PROPERTY(InputField *content READ content CONSTANT)
    Q_PROPERTY(bool offersReplies MEMBER m_offersReplies NOTIFY offersRepliesChanged)

public:
    explicit BankerFanKui(Context &context);

    InputField *contact() { return &m_contact; }
    InputField *content() { return &m_content; }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void showReplies();

signals:
    void offersRepliesChanged();

private:
    void EFFECT_END() override;
    void onRemoved() override;
    void report(const QString &title, const QString &text);

    InputField m_contact;
    InputField m_content;
    FeedbackSend m_sender;
    bool m_offersReplies = false;
};
