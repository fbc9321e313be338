#include "screens/menu/FeedbackRow.h"

#include "core/web/Feedback.h"
#include "kit/controls/Html.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// "%uXXXX" and "%XX" each stand for one UTF-16 code unit, so QUrl, which reads UTF-8 bytes, would not do.
QString percentDecoded(const QString &text)
{
    static const QRegularExpression escape(u"%(?|u([0-9A-Fa-f]{4})|([0-9A-Fa-f]{2}))"_s);
    QString decoded;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : escape.globalMatch(text)) {
        decoded += QStringView(text).sliced(done, match.capturedStart() - done);
        decoded += QChar(match.capturedView(1).toUShort(nullptr, 16));
        done = match.capturedEnd();
    }
    return decoded + text.sliced(done);
}

} // namespace

FeedbackRow FeedbackRow::from(const FeedbackEntry &entry)
{
    return {u"<b>反馈内容:</b><br/>"_s + Html::escaped(entry.content).markup,
            u"<b>客服回复:</b><br/>"_s + Html::escaped(percentDecoded(entry.reply)).markup, entry.createTime};
}
