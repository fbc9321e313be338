/*
 * Turns a member's change records into rows of a date and a sentence. The constructor takes the
 * records, EFFECT_END builds the rows from them, and the property named by a record's up decides
 * how its old value pv and new value av are worded.
 */
#include "screens/admin/MemberDongTaiView.h"

#include "core/model/Vocabulary.h"
#include "core/util/DateText.h"
#include "core/util/NumberUtil.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString status(const QString &value)
{
    return NumberUtil::parse(value) == 0 ? u"启用"_s : u"停用"_s;
}

QString base(const QString &value)
{
    // Player::roomBase marks a member without a base of their own, so a word is shown in place of
    // the number.
    return NumberUtil::parse(value) == Player::roomBase ? u"默认"_s : value;
}

QString sentenceOf(const ChangeRecord &change)
{
    const QString name = PlayerProp::getString(change.up);
    switch (change.up) {
    case PlayerProp::PASSWORD:
        return name;
    case PlayerProp::STATUS:
        return u"%1由%2改为%3"_s.arg(name, status(change.pv), status(change.av));
    case PlayerProp::RESULT_GOLD: {
        // A pv of 100 and an av of 70.5 give -29.5: a withdrawal of 29.5 with 70.5 left. The sign
        // picks the word, so the amount is shown without it.
        const double gain = NumberUtil::roundToCents(Json(change.av).amount() - Json(change.pv).amount());
        const QString pattern = gain >= 0 ? u"%1归还 %2 剩 %3"_s : u"%1提取 %2 剩 %3"_s;
        return pattern.arg(name, NumberUtil::decimalText(std::abs(gain)), change.av);
    }
    case PlayerProp::SINGLE_PAY:
    case PlayerProp::MULTI_PAY:
    case PlayerProp::BLAST_PAY:
        return u"%1由 %2 改为 %3"_s.arg(name, base(change.pv), base(change.av));
    default:
        // One arg call fills all places in a single pass, so a remark that itself contains "%1"
        // stays as typed.
        return u"%1由%2改为%3"_s.arg(name, change.pv, change.av);
    }
}

} // namespace

ChangeRow ChangeRow::from(const ChangeRecord &change)
{
    // A remark may have line breaks, which would tear the sentence apart.
    return {DateText::monthAndDay(change.ct), sentenceOf(change).replace(u'\n', u' ')};
}

MemberDongTaiView::MemberDongTaiView(Context &context, QList<ChangeRecord> dongTaidata)
    : MyBaseView(context)
    , m_dongTaidata(std::move(dongTaidata))
{}

void MemberDongTaiView::EFFECT_END()
{
    QList<ChangeRow> rows;
    for (const ChangeRecord &change : std::as_const(m_dongTaidata))
        rows.append(ChangeRow::from(change));
    m_rows.set(std::move(rows));
}
