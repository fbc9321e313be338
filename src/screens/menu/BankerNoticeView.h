/*
 * Sends the text of an input field as a marquee and keeps the answer for the page. send() does not
 * wait: the handler registered in EFFECT_END sets the outcome and the flag together, then emits
 * answered for both.
 */
#pragma once

#include "kit/controls/InputField.h"
#include "kit/stage/MyBaseView.h"
#include "platform/Timer.h"

/// Where the banker writes the notice that scrolls through the room.
class BankerNoticeView final : public MyBaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(InputField *content READ content CONSTANT)
    Q_PROPERTY(QString outcome MEMBER m_outcome NOTIFY answered)
    Q_PROPERTY(bool refused MEMBER m_refused NOTIFY answered)

public:
    explicit BankerNoticeView(Context &context);

    InputField *content() { return &m_content; }

    Q_INVOKABLE void send();

signals:
    void answered();

private:
    void EFFECT_END() override;
    void BANKER_SEND_MARQUEE(const Command &command);

    InputField m_content;
    QString m_outcome;
    // Started by a success; a further success while it runs does not restart it.
    Timer m_closing;
    bool m_refused = false;
};
