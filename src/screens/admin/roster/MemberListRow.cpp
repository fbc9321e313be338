/*
 * Reads list rows from a server reply and turns a chosen one into a Player.
 */
#include "screens/admin/roster/MemberListRow.h"

#include "core/util/NumberUtil.h"

MemberListRow MemberListRow::from(const Json &row)
{
    // An absent status is kept apart from a status of 0, though stopped() and player() treat both
    // as 0.
    const Json status = row["ss"];
    return {
        .id = row["id"].integer(),
        .un = row["un"].text(),
        .nn = row["nn"].text(),
        .ug = NumberUtil::roundToCents(row["ug"].amount()),
        .gg = NumberUtil::roundToCents(row["gg"].amount()),
        .ss = status.exists() ? std::optional(status.integer()) : std::nullopt,
    };
}

QString MemberListRow::keyong() const
{
    return NumberUtil::decimalText(ug) + u'/' + NumberUtil::decimalText(gg);
}

Player MemberListRow::player() const
{
    // Only the keys a row carries are filled in; limits, payout bases and the remark keep the
    // defaults of Player.
    Player member;
    member.id = id;
    member.un = un;
    member.nn = nn;
    member.ug = ug;
    member.gg = gg;
    member.ss = ss.value_or(0);
    return member;
}

QList<MemberListRow> memberRowsOf(const Json &reply)
{
    return reply["pl"].list(&MemberListRow::from).value_or(QList<MemberListRow>());
}
