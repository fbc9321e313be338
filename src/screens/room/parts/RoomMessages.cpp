/*
 * Turns codes and pushed settings into the Chinese sentences that the round screens show. The
 * functions keep no state: each looks its code up in a small table of its own, or builds the
 * sentence from the parts that apply. An unknown code gives an empty string, so callers can test
 * for emptiness.
 */
#include "screens/room/parts/RoomMessages.h"

#include "core/model/GameInfo.h"
#include "core/model/Vocabulary.h"
#include "core/protocol/Errors.h"
#include "core/util/StringUtil.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Text
{
    int code;
    const char16_t *text;
};

// Takes the first entry with the code, so codes within one table should differ. The text's length
// is not passed on: `fromUtf16` reads up to the terminating zero, which every literal here has.
QString textFor(int code, std::initializer_list<Text> texts)
{
    const auto *found = std::ranges::find(texts, code, &Text::code);
    return found == texts.end() ? QString() : QString::fromUtf16(found->text);
}

} // namespace

QString RoomMessages::phaseWord(int state)
{
    using namespace GameState;
    return textFor(state, {{READY_NEXT, u"准备中"}, {BET_OVER, u"待开奖"}, {GAME_RESULT, u"开奖中"}});
}

QString RoomMessages::trialNotice()
{
    return u"Marivend公测中，游客开放仅是部分功能，请注册游戏房主，拥有更多游戏权利~!感谢您对Ostrane科技的支持"_s;
}

QString RoomMessages::betRefusal(int failure)
{
    using namespace GameError;
    return textFor(failure, {{NOT_BET_STATE, u"下分时间已过！"},
                             {FULL_BET, u"下分已满！"},
                             {OUT_MULTI_BET_LIMIT, u"超出个人串Q下分限制！"},
                             {OUT_SINGLE_BET_LIMIT, u"超出个人单一下分限制！"},
                             {OUT_MINE_MAX_PAY, u"超出自己的最大输分！"},
                             {OUT_BANKER_MAX_BET, u"超出房主的最大下分总额！"},
                             {OUT_BANKER_MAX_PAY, u"超出房主的最大输分额！"}});
}

QString RoomMessages::betCancelled(int zone)
{
    return StringUtil::substitute(u"{0}区取消下分！"_s, {ZoneCode::getZoneName(zone)});
}

QString RoomMessages::bootChange(bool opened, int reason)
{
    using namespace GameBootChangeReason;
    // The first word depends on `opened` alone, so an unknown reason still leaves a complete
    // message, just without its explanation.
    return (opened ? u"开房！"_s : u"停盘！"_s)
           + textFor(reason, {{NORMAL_BOOT, u"房主启动开房！"},
                              {AUTO_BOOT, u"达到开房条件，系统自动开房！"},
                              {NORMAL_STOP, u"房主设置停盘！"},
                              {END_TIME_STOP, u"时间结束！"},
                              {OUT_WEEK_DAY, u"开房日期已过！"},
                              {BEFORE_BOOT_TIME, u"在开房计划时间之前开房了！"},
                              {OUT_WIN_MONEY, u"计划赢分结束！"},
                              {OUT_LOSE_MONEY, u"计划输分结束！"}});
}

QString RoomMessages::betSettingsChange(const GameInfo &known, const Json &push)
{
    // A key that the push lacks reads as not-a-number, and so counts as changed.
    const auto differs = [&push](const char *key, double value) { return push[key].number() != value; };

    // Collects one word for each group of settings that differs and joins them at the end. If only
    // `mpg` and `mb` differ, the result is "游戏最大输分、最大下分已更新！".
    QStringList changed;
    if (differs("bt", known.bt))
        changed.append(u"下分时间"_s);
    // The three multiples share one word, which is listed once however many of them differ.
    if (differs("sp", known.sp) || differs("mp", known.mp) || differs("bp", known.bp))
        changed.append(u"基数"_s);
    if (differs("mpg", known.mpg))
        changed.append(u"最大输分"_s);
    if (differs("mb", known.mb))
        changed.append(u"最大下分"_s);
    return changed.isEmpty() ? QString() : u"游戏"_s + changed.join(u"、"_s) + u"已更新！"_s;
}
