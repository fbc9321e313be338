/*
 * Checks how one round of the records becomes the texts of a row: its time, dice, stakes and
 * result. draw() passes a single round through appendDraws in the shape of a server reply, so the
 * tables cover reading and formatting together. The same values can read differently from one
 * style to another, which is why most cases are drawn in more than one.
 */
#include "screens/records/DrawRecordRow.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Style = DrawRecordRow::Style;

namespace {

DrawRecordRow draw(const QJsonObject &values, Style style, LoginType loginType = LoginType::Server)
{
    Rows<DrawRecordRow> rows;
    appendDraws(rows, QJsonObject{{"l", QJsonArray{values}}}, style, loginType);
    return rows.all().value(0);
}

TEST(RecordTimes, AreLocalAndSurviveAnyNumber)
{
    const struct
    {
        double ct;
        const char *day;
        const char *moment;
    } cases[] = {
        {1'710'432'000'000, "03-15周五", "03-15\n00:00"},
        {1'709'773'500'000.7, "03-07周四", "03-07\n09:05"},
        {1'704'038'340'000, "12-31周日", "12-31\n23:59"},
        {0, "", "01-01\n08:00"},
        {1, "本周", "01-01\n08:00"},
        {2, "上周", "01-01\n08:00"},
        {3, "本月", "01-01\n08:00"},
        {1e300, "--", "--"},
        {-9.3e18, "--", "--"},
        {qQNaN(), "--", "--"},
    };
    // Times are milliseconds since 1970 shown at UTC+8, so 0 reads 08:00. getTimeString takes 1, 2
    // and 3 as codes for a period, while moment still reads them as times. NaN and values beyond a
    // 64-bit integer give two dashes.
    for (const auto &[ct, day, moment] : cases) {
        EXPECT_EQ(RecordTime::getTimeString(ct), day) << ct;
        EXPECT_EQ(DateText::moment(ct), moment) << ct;
    }
}

TEST(DrawRows, DiceComeAsAListOrAsText)
{
    const std::pair<Json, QList<int>> cases[] = {
        {"[3, 1, 6]"_json, {3, 1, 6}}, {"[3,1,6]", {3, 1, 6}}, {" 3 , 1,6 ,2", {3, 1, 6}},
        {"7,x,2", {0, 0, 2}},          {"[3, 1]"_json, {}},    {Json(), {}},
    };
    // A fourth die is dropped and fewer than three give no faces. An entry that is no number or no
    // die face counts as 0, so "7,x,2" reads 0, 0, 2.
    for (const auto &[rs, faces] : cases)
        EXPECT_EQ(draw({{"rs", rs.value()}}, Style::KaiJiangItem1).faces(), faces) << testing::PrintToString(rs);
}

TEST(DrawRows, StakesShowByZoneOrAsTheirSum)
{
    const struct
    {
        const char *rs;
        const char *ctt;
        const char *byZone;
        const char *sum;
    } cases[] = {
        {"1,2,3", R"({"45": 100000, "1": 500})", "鱼=500,鸡钱=10万", "100,500"},
        {"1,2,3", R"({"12": 1, "2": "300", "3": 0, "4": null})", "虾=300,鱼虾=1", "301"},
        {"1,2,3", R"({"7": 100, "67": 1, "1.5": 1})", "--=100", "102"},
        {"1,2,3", R"({"1": 10.5, "2": 10.75})", "鱼=10.5,虾=10.75", "21.25"},
        {"1,2,3", R"({"1": 2e9, "2": 2e9})", "鱼=200,000万,虾=200,000万", "4,000,000,000"},
        {"1,2,3", "{oops", "", "0"},
        {"1,2", R"({"1": 500})", "", ""},
    };
    // Zones are listed by number, 2 before 12, without those at zero or null. Keys that are no
    // zone share one "--" entry, yet the sum counts each: 100 + 1 + 1 = 102. Two stakes of 2e9
    // need a sum wider than 32 bits.
    for (const auto &[rs, ctt, byZone, sum] : cases) {
        const QJsonObject values{{"rs", rs}, {"ctt", ctt}};
        EXPECT_EQ(draw(values, Style::KaiJiangItem1).glod().join(u""), byZone) << ctt;
        EXPECT_EQ(draw(values, Style::KaiJiangItem3).glod().join(u""), byZone) << ctt;
        EXPECT_EQ(draw(values, Style::KaiJiangItem2).glod().join(u""), sum) << ctt;
    }
}

TEST(DrawRows, ThePlayersTrialShowsTheRoundsTotal)
{
    const auto glod = [](const char *rs, Style style) {
        return draw({{"rs", rs}, {"ctt", R"({"1": 5})"}, {"g", 1200}}, style, LoginType::PlayerTrial).glod().join(u"");
    };
    EXPECT_EQ(glod("1,2,3", Style::KaiJiangItem3), "1,200");
    EXPECT_EQ(glod("1,2,3", Style::KaiJiangItem2), "5");
    EXPECT_EQ(glod("1,2", Style::KaiJiangItem1), "1,200");
    EXPECT_EQ(glod("1,2", Style::KaiJiangItem3), "");
}

TEST(DrawRows, LongResultsAreSetSmaller)
{
    const struct
    {
        QJsonValue rt;
        const char *own;
        const char *members;
    } cases[] = {
        {9999, "+9,999 at 30", "+9,999 at 30"},
        {99'999, "+99,999 at 30", "+99,999 at 24"},
        {100'000, "+10万 at 30", "+100,000 at 24"},
        {-100'000, "-100,000 at 24", "-100,000 at 30"},
        {{}, "0 at 30", "0 at 30"},
    };
    // The styles differ at 100,000: the first shortens it to 10万 and keeps size 30, the second
    // writes it out at size 24. A null result reads 0.
    for (const auto &[rt, own, members] : cases) {
        const auto shown = [values = QJsonObject{{"rt", rt}}](Style style) {
            const DrawRecordRow row = draw(values, style);
            return u"%1 at %2"_s.arg(row.result()).arg(row.resultSize());
        };
        EXPECT_EQ(shown(Style::KaiJiangItem1), own);
        EXPECT_EQ(shown(Style::KaiJiangItem2), members);
    }
}

} // namespace
