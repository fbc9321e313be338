#pragma once

#include "core/web/BasicLoader.h"

/// Asks whether support has answered this device's feedback, and tells the user if so.
class CheckFeedback final : public BasicLoader
{
public:
    explicit CheckFeedback(Core &core);

    void loadData();

private:
    void onComplete(const Json &answer) override;
};

/// Sends a message to support in the name of the current login. The caller shows the outcome.
class FeedbackSend final : public BasicLoader
{
    Q_OBJECT

public:
    explicit FeedbackSend(Core &core);

    void loadData(const QString &userContacts, const QString &content);

signals:
    void feedbackOK();
    /// Not stored, for whatever reason.
    void feedbackKO();

private:
    void onComplete(const Json &answer) override;
    void onError() override { emit feedbackKO(); }
};

struct FeedbackEntry
{
    QString content;
    /// Support's reply, still URL-escaped.
    QString reply;
    QString createTime;
};

/// Fetches the current login's messages with their replies. It shows the busy indicator and its failures itself.
class FeedbackList final : public BasicLoader
{
    Q_OBJECT

public:
    explicit FeedbackList(Core &core);

    void loadData();

signals:
    void listed(const QList<FeedbackEntry> &entries);

private:
    void onComplete(const Json &answer) override;
    void onError() override;
};
