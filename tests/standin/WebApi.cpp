/*
 * Matches a web request by method and path, and for the service endpoints also by the form field
 * that names the operation. The configuration tells a client on which port the game server
 * listens. Feedback lives in a list in memory: posting adds to it, and listing picks out what the
 * sender may see.
 */
#include "standin/WebApi.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

namespace standin {
namespace {

constexpr qint64 dayMs = 86'400'000;

/// Support's replies are escaped by UTF-16 code unit (%XX and %uXXXX), not by UTF-8 byte as in a URL.
QString escaped(const QString &text)
{
    QString result;
    for (const QChar character : text) {
        const uint unit = character.unicode();
        // `isLetterOrNumber` also accepts letters beyond ASCII, hence the limit. So `a` stays, a
        // space becomes %20, `é` becomes %E9 and `可` becomes %u53EF.
        if (unit < 0x80 && character.isLetterOrNumber())
            result += character;
        else
            result += QString::asprintf(unit < 0x100 ? "%%%02X" : "%%u%04X", unit);
    }
    return result;
}

QByteArray toText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// The samples are 2, 6 and 15 days old, in the order that the list must keep. The first has no
// reply yet.
WebApi::WebApi(quint16 gamePort, qint64 now)
    : m_gamePort(gamePort)
    , m_feedback{
          {std::nullopt, now - 2 * dayMs, "希望能查看更早的历史记录。", ""},
          {std::nullopt, now - 6 * dayMs, "下分以后可以取消吗？", "可以。下分时间内长按该区域即可取消。"},
          {std::nullopt, now - 15 * dayMs, "昨晚掉线了两次。", "抱歉，昨晚 23:00 服务器维护，现已恢复。"},
      }
{}

std::optional<QByteArray> WebApi::answer(const WebRequest &request, qint64 now)
{
    const QString endpoint = request.method + ' ' + request.path;
    // On a const map `[]` gives an empty text for a missing field and inserts nothing, so a
    // request without its handler field falls through to the end.
    const auto &form = request.form;

    if (endpoint == "GET /mvdVersion/config.txt")
        return toText(configuration());
    if (endpoint == "POST /api/heartbeat")
        return toText({{"success", true}});
    if (endpoint == "POST /service/ajax.ashx" && form["ajaxHandler"] == "GetFeedBack")
        return toText({{"message", m_feedbackAnswered}});
    if (endpoint == "POST /api/dataservice.ashx" && form["dataHandler"] == "GetFeedBackList")
        return toText(feedbackOf(form["userMac"]));
    if (endpoint == "POST /api/dataservice.ashx" && form["dataHandler"] == "feedback") {
        // The new entry has a sender, even if an empty one, so unlike the samples it is listed for
        // that sender alone.
        m_feedback.prepend({form["feedback.userMac"], now, form["feedback.Content"], {}});
        return toText({{"success", true}});
    }
    return std::nullopt;
}

QJsonObject WebApi::configuration() const
{
    const QJsonObject section{{"host", "127.0.0.1"}, {"port", m_gamePort}, {"version", m_newestVersion}};
    return {{"android", section}, {"ios", section}};
}

QJsonObject WebApi::feedbackOf(const QString &sender) const
{
    QJsonArray rows;
    for (const Feedback &feedback : m_feedback) {
        // An entry without a sender borrows the one asked for, which makes the two equal and keeps
        // the row.
        if (feedback.sender.value_or(sender) != sender)
            continue;
        rows.append(QJsonObject{
            {"content", feedback.content},
            {"reply", escaped(feedback.reply)},
            {"createTime", QDateTime::fromMSecsSinceEpoch(feedback.time).toString("yyyy-MM-dd HH:mm:ss")},
        });
    }
    return {{"success", true}, {"data", rows}};
}

} // namespace standin
