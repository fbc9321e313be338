/*
 * Checks the web requests against a fake HTTP side that holds each request until the test answers
 * it: the signed heartbeat, the two feedback queries and the loader with its retries. Time comes
 * from the rig's clock, so no test waits.
 */
#include "core/util/MD5.h"
#include "core/web/APILoader.h"
#include "core/web/Feedback.h"
#include "core/web/UserInfoWorker.h"
#include "support/CoreRig.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Web : testing::Test, CoreRig
{
};

TEST_F(Web, TheHeartbeatIsSignedAndGoesOnceAMinute)
{
    core.config.signKey = u"key"_s;
    core.store.setValue(StoreKey::mac, "device");
    // In milliseconds. A minute later it is 1,060,900, which the form carries as 1060 whole
    // seconds, and the signature is the MD5 of "1060" followed by the key.
    clock.setWallTime(1'000'900);
    UserInfoWorker worker(core);
    worker.start();
    // The second start must not add a second series: two requests are expected in all, one at once
    // and one after a minute.
    worker.start();
    // Set after the first request, so only the second is checked for the position.
    core.sysCap.setPosition(22.5, -114);
    clock.advance(60s);

    ASSERT_EQ(http.requests.size(), 2);
    EXPECT_EQ(http.requests[1].url.path(), u"/api/heartbeat"_s);
    EXPECT_EQ(http.requests[1].userAgent, "Marivend%E4%B8%8B%E5%88%86%E7%89%881.0.0(linux)");
    EXPECT_EQ(encodeForm(http.requests[1].form),
              "sign_key=key&client_uid=device&client_name=mvdbet&client_version=1.0.0&client_lang=zh-tw"
              "&client_geo=22.5%2C-114&timestamp=1060&sign_code="
                  + MD5::hash(u"1060key"_s).toLatin1());
}

TEST_F(Web, FeedbackAnswersAreListedOrExplained)
{
    CheckFeedback check(core);
    for (const char *body : {R"({"message": ""})", "<html>", R"({"message": 1})"}) {
        // Checked before each answer, so the first two bodies are known to raise no notice and the
        // single one comes from the last.
        EXPECT_TRUE(notices.messages.isEmpty());
        check.loadData();
        ASSERT_TRUE(http.answer(u"/service/ajax.ashx"_s, body));
    }
    EXPECT_EQ(std::exchange(notices.messages, {}).size(), 1);

    FeedbackList list(core);
    QList<FeedbackEntry> entries;
    QObject::connect(&list, &FeedbackList::listed, [&](const auto &listed) { entries += listed; });
    // Only the JSON value true is a success.
    for (const char *body :
         {"<html>", R"({"success": false})", R"({"success": "false", "data": [{"content": "no"}]})",
          R"({"success": 1, "data": [{"content": "no"}]})", R"({"success": true, "data": [{"content": "hi"}]})"}) {
        list.loadData();
        EXPECT_TRUE(notices.busy);
        ASSERT_TRUE(http.answer(u"/api/dataservice.ashx"_s, body));
        EXPECT_FALSE(notices.busy);
    }
    const QString empty = u"系统提示|内容为空!"_s;
    // Only the body that is no JSON gets the first text. The three objects without a true success
    // get the other one, and their data is not listed.
    EXPECT_EQ(notices.messages, (QStringList{u"警告|獲取回饋回復列表失敗!"_s, empty, empty, empty}));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].content, u"hi"_s);
}

TEST_F(Web, TheLoaderRetriesReloadsAndKeepsItsLastDocument)
{
    const QString path = u"/file"_s;
    std::optional<Json> result;
    APILoader loader(http, clock, result, QUrl(u"http://host"_s + path));
    QStringList failures;
    QObject::connect(&loader, &APILoader::failed, [&](const QString &reason) { failures.append(reason); });
    loader.setRetryTimes(2);
    loader.setUpdateDelay(1s);
    loader.start();
    // The first attempt and two retries, each due within 100 ms. Only the third failure in a row
    // is reported.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(http.answer(path, HttpAnswer()));
        clock.advance(100ms);
    }
    for (const char *body : {"\n{\"a\": 1}\n", "<html>"}) {
        // Longer than the update delay, so the next load is under way. The loader goes on after a
        // reported failure as well as after a success.
        clock.advance(5s);
        ASSERT_TRUE(http.answer(path, body));
    }
    EXPECT_EQ(failures, (QStringList{u"连接服务器失败，请检查网络!"_s, u"解析数据失败!"_s}));
    // The unreadable second document is reported but does not replace the first.
    EXPECT_EQ(result, std::optional(R"({"a": 1})"_json));
}

} // namespace
