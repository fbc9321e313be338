#pragma once

#include <QObject>

struct FeedbackEntry;

/// One message to support and its reply, as a `FeedbackListItem` shows them.
struct FeedbackRow
{
    Q_GADGET
    /// These two are markup: a heading, and under it the escaped text.
    Q_PROPERTY(QString question MEMBER question)
    Q_PROPERTY(QString reply MEMBER reply)
    Q_PROPERTY(QString time MEMBER time)

public:
    static FeedbackRow from(const FeedbackEntry &entry);

    QString question;
    QString reply;
    QString time;
};
