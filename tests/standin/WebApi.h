#pragma once

#include "standin/WebServer.h"

#include <QJsonObject>
#include <QList>

namespace standin {

/// The answers of the configuration host and the web API.
class WebApi
{
public:
    WebApi(quint16 gamePort, qint64 now);

    void setNewestVersion(const QString &version) { m_newestVersion = version; }
    void setFeedbackAnswered(bool answered) { m_feedbackAnswered = answered; }

    /// The JSON text, or nothing for a request that no endpoint serves.
    std::optional<QByteArray> answer(const WebRequest &request, qint64 now);

private:
    struct Feedback
    {
        std::optional<QString> sender; ///< None for the samples, which everyone is shown as their own.
        qint64 time;
        QString content;
        QString reply;
    };

    QJsonObject configuration() const;
    QJsonObject feedbackOf(const QString &sender) const;

    quint16 m_gamePort;
    QString m_newestVersion = "1.0.0";
    bool m_feedbackAnswered = false;
    QList<Feedback> m_feedback; ///< Newest first.
};

} // namespace standin
