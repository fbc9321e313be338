#pragma once

#include "kit/popups/PopUp.h"
#include "platform/Timer.h"

/// The network toast: a line near the bottom that fades out and lets taps through.
class NetWordAlert final : public BasePopComponent
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one for the run")
    Q_PROPERTY(QString text READ text NOTIFY shown)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)

public:
    explicit NetWordAlert(Context &context);

    /// Replaces the text and starts the fade anew.
    void show(const QString &text);

    // The toast covers nothing, so it announces nothing.
    void open() override { addToLayer(); }
    void close() override { removeFromLayer(); }

    QString text() const { return m_text; }
    static int fadeDuration() { return static_cast<int>(fade.count()); }

signals:
    void shown();

private:
    static constexpr Milliseconds fade{5000};

    QString m_text;
    Timer m_fadeEnd{clock()};
};
