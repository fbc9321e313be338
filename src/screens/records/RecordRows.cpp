/*
 * Maps the server's JSON keys onto the fields of the row types, through the functions that rowsOf
 * applies to a reply's list.
 */
#include "screens/records/RecordRows.h"

using namespace Qt::StringLiterals;

FinanceStatRow FinanceStatRow::from(const Json &row)
{
    return {{.n = row["n"].amount(), .g = row["g"].amount(), .rt = row["rt"].amount()}, row["ct"].number()};
}

BettorRow BettorRow::from(const Json &row)
{
    // A bettor's tally comes under other keys than a day's, and an empty nickname gives way to un.
    const QString nickname = row["nn"].text();
    return {{.n = row["c"].amount(), .g = row["sg"].amount(), .rt = row["lg"].amount()},
            row["id"].integer(),
            nickname.isEmpty() ? row["un"].text() : nickname};
}

HuanQuRow HuanQuRow::from(const Json &row)
{
    return {.ct = row["ct"].number(), .g = row["g"].amount(), .lg = row["lg"].amount()};
}

QString HuanQuRow::fangshi() const
{
    return g > 0 ? u"恢复"_s : u"降低"_s;
}

JiaoJieRow JiaoJieRow::from(const Json &row)
{
    return {.ct = row["ct"].number(), .nn = row["nn"].text(), .g = row["g"].amount()};
}
