/*
 * Covers three requests about user feedback: the check for a reply, the sending of a message and
 * the list of earlier ones. Each posts a form in which one field names the operation, and the base
 * class brings the outcome back to the overridden methods. The list also raises the busy
 * indicator, which has to be closed on success and on failure alike.
 */
#include "core/web/Feedback.h"

#include "core/Core.h"
#include "core/Notices.h"

using namespace Qt::StringLiterals;

namespace {
constexpr auto dataService = "/api/dataservice.ashx"_L1;
} // namespace

CheckFeedback::CheckFeedback(Core &core)
    : BasicLoader(core, u"/service/ajax.ashx"_s)
{}

void CheckFeedback::loadData()
{
    post({{u"ajaxHandler"_s, u"GetFeedBack"_s},
          {u"Type"_s, core().config.clientType},
          {u"userMac"_s, core().sysCap.MAC()}});
}

void CheckFeedback::onComplete(const Json &answer)
{
    // Without a message nothing is shown. A failed request is just as silent, since onError is not
    // overridden here.
    if (answer["message"].isTruthy())
        core().notices.showMessage(u"系统提示"_s, u"客服人员已经回应了你的反馈信息,请到用户反馈中心查看!"_s);
}

FeedbackSend::FeedbackSend(Core &core)
    : BasicLoader(core, dataService)
{}

void FeedbackSend::loadData(const QString &userContacts, const QString &content)
{
    post({{u"dataHandler"_s, u"feedback"_s},
          {u"feedback.Type"_s, core().config.clientType},
          {u"feedback.UserName"_s, core().session.loginInfo.username},
          {u"feedback.UserEmail"_s, QString()},
          {u"feedback.UserContacts"_s, userContacts},
          {u"feedback.Content"_s, content},
          {u"feedback.userMac"_s, core().sysCap.Uid()}});
}

void FeedbackSend::onComplete(const Json &answer)
{
    // Together with onError, which also emits feedbackKO, this gives the caller exactly one signal
    // for each outcome that arrives.
    if (answer["success"].isTrue())
        emit feedbackOK();
    else
        emit feedbackKO();
}

FeedbackList::FeedbackList(Core &core)
    : BasicLoader(core, dataService)
{}

void FeedbackList::loadData()
{
    post({{u"dataHandler"_s, u"GetFeedBackList"_s},
          {u"type"_s, core().config.clientType},
          {u"userMac"_s, core().sysCap.Uid()}});
    core().notices.showBusy({});
}

void FeedbackList::onComplete(const Json &answer)
{
    if (!answer.exists()) {
        // An answer that was not JSON is handled like a failed request. onError closes the busy
        // indicator itself, hence the return before the call below.
        onError();
        return;
    }
    core().notices.closeBusy();
    if (!answer["success"].isTrue()) {
        core().notices.showMessage(u"系统提示"_s, u"内容为空!"_s);
        // No list is emitted in this case, whereas a success without rows emits an empty one.
        return;
    }

    QList<FeedbackEntry> entries;
    for (const Json &row : answer["data"].items())
        entries.append({row["content"].text(), row["reply"].text(), row["createTime"].text()});
    emit listed(entries);
}

void FeedbackList::onError()
{
    core().notices.closeBusy();
    core().notices.showMessage(u"警告"_s, u"獲取回饋回復列表失敗!"_s);
}
