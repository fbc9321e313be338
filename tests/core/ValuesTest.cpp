/*
 * Pins down how plain values are read, rounded and shown: JSON merged into records, bet totals,
 * number and text formatting, and the parsing of loose JSON. Most tests are tables of an input and
 * its exact result, so a change in rounding or in the handling of odd input shows as one failing
 * row.
 */
#include "core/model/GameInfo.h"
#include "core/model/GameNode.h"
#include "core/model/Vocabulary.h"
#include "core/util/LanguageManage.h"
#include "core/util/MD5.h"
#include "core/util/NumberUtil.h"
#include "core/util/ObjectUtil.h"
#include "core/util/StringUtil.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Records, AnyValueMergesIntoAnInteger)
{
    // The value is rounded to two decimals and then cut towards zero: 7.996 becomes 8.00 and 8,
    // 7.994 becomes 7.99 and 7. Whole numbers beyond 32 bits wrap, so 2^32 + 5 gives 5. Text that
    // is no number, an infinite value and an array give 0.
    const std::pair<QJsonValue, int> cases[]{{7.996, 8},   {7.994, 7},      {-7.5, -7},          {"12.3", 12},
                                             {"x", 0},     {true, 1},       {1e308, 0},          {-1e308, 0},
                                             {"1e999", 0}, {0x1p32 + 5, 5}, {0x1p31, INT32_MIN}, {QJsonArray{1}, 0}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(Player::from(QJsonObject{{"id", value}}).id, expected) << testing::PrintToString(Json(value));
}

TEST(Records, AmountsAreRoundedAndNullsChangeNothing)
{
    GameInfo info = GameInfo::from(R"({"sp": 2.675, "mp": 1.005, "bp": "12.345", "rs": [1, 2, 3], "zz": 1})"_json);
    info.setValue(R"({"sp": null, "rs": null, "rn": 5})"_json);
    // The results match multiplying by 100 before rounding: 2.675 * 100 gives 267.5 and goes up,
    // 1.005 * 100 gives 100.49999999999999 and goes down.
    EXPECT_EQ((QList{info.sp, info.mp, info.bp}), (QList{2.68, 1.0, 12.35}));
    EXPECT_EQ(info.rs, (QList{1, 2, 3}));
    // A 5 is no list, so rn keeps its default.
    EXPECT_EQ(info.rn, (QList{51, 84, 82}));
}

TEST(Records, NothingOfOneAccountShowsInTheNext)
{
    Player player = Player::from(R"({"f": 1, "g": 2, "bg": 3, "sp": 4, "mp": 5, "bp": 6, "mgg": 7, "bu": []})"_json);
    player.clear();
    // Compared with a fresh Player, so a field set above that clear() forgets shows up if
    // getObject() writes it.
    EXPECT_EQ(Json(player.getObject()), Json(Player().getObject()));
    EXPECT_FALSE(player.bu);
}

TEST(Records, APoolCountsEveryRowAndTakesBackAZone)
{
    QList<double> reported;
    BetPool pool([&](double total) { reported.append(total); });
    pool.setBetPool(R"([{"a": 1, "sg": 10}, {"a": 1, "sg": 20}, {"a": 12, "sg": 5}])"_json);
    pool.cancelBet(1);
    EXPECT_EQ((QList{pool.totalGlod(), pool.zoneTotalGold(1), pool.zoneTotalGold(12)}), (QList{15.0, 0.0, 5.0}));
    pool.setBetPool({});
    EXPECT_EQ(pool.totalGlod(), 0);
    // Only the first filling reports, with 10 + 20 + 5. Neither the cancelled zone nor the emptied
    // pool calls back.
    EXPECT_EQ(reported, QList{35.0});
}

TEST(Texts, AreWrittenAsThePlayerExpects)
{
    using namespace NumberUtil;
    LanguageManage language;
    // A value that rounds to zero loses its sign, so neither "-0" nor "+0" appears. The 万 form
    // divides by 10,000 and is not used for the negative amount. trim() leaves the ideographic
    // space alone. substitute() goes on with the text it has just changed: {0} becomes {1}, then
    // both {1} become x, and {2} has no value and stays. The digits of a zone code have an order,
    // so 21 is not 12.
    const std::pair<QString, const char *> cases[]{
        {qianWeiNumber(1234567.891), "1,234,567.89"},
        {qianWeiNumber(0.1 + 0.2), "0.3"},
        {qianWeiNumber(-0.001), "0"},
        {qianWeiNumber(qQNaN()), "0"},
        {qianWeiNumberZF(0.001), "0"},
        {qianWeiNumberZF(9999), "+9,999"},
        {qianWeiNumberSW(100'000), "10万"},
        {qianWeiNumberSW(-100'000), "-100,000"},
        {qianWeiNumberSWZF(123'456), "+12.35万"},
        {formatNumber(42, 4), "0042"},
        {decimalText(1.7e12), "1700000000000"},
        {StringUtil::trim(u"\t a\u3000\n"_s), "a\u3000"},
        {StringUtil::trim(u" \n"_s), ""},
        {StringUtil::substitute(u"{0}{1}{2}"_s, {u"{1}"_s, u"x"_s}), "xx{2}"},
        {MD5::hash(u"中"_s), "336d5ebc5436534e61d16e63ddfca327"},
        {ZoneCode::getZoneName(12), "鱼虾"},
        {ZoneCode::getZoneName(56), "芦鸡"},
        {ZoneCode::getZoneName(21), "--"},
        {PlayerProp::getString(10), "帐号状态"},
        {PlayerProp::getString(14), ""},
        {language.getAttribute(u"version"_s), "版本：{0}"},
        {language.getAttribute(u"ConnectServer"_s), ""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(text.toStdString(), expected);
}

TEST(JsonText, BareValuesAndDamagedCharactersAreReadAndRubbishIsNothing)
{
    EXPECT_EQ(ObjectUtil::objectJson("5"), Json(5));
    EXPECT_EQ(ObjectUtil::objectJson("{\"nn\": \"\xff\", \"g\": 1}")["g"], Json(1));
    // "1,2" and "1],[2" would slip through if a bare value were read by putting brackets around
    // it. The long run of brackets tests very deep nesting.
    for (const QByteArray &text : QByteArrayList{"", "<html>", "1,2", "1],[2", QByteArray(100'000, '[')})
        EXPECT_TRUE(ObjectUtil::objectJson(text).isMissing()) << text.left(9).toStdString();
}

} // namespace
