/*
 * Reads the draws of a reply into rows and works out the texts that a list item shows for each.
 * appendDraws() is the entry: it parses, filters, marks each row with its style and role, and
 * appends. The marks matter, because the stakes, the result and its size are all chosen by them.
 * Dice and stakes are kept as they arrived and parsed anew on each read.
 */
#include "screens/records/DrawRecordRow.h"

#include "core/model/Vocabulary.h"
#include "core/util/ObjectUtil.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int diceCount = 3;

QString diceText(const Json &dice)
{
    // The dice come either as an array or as text, and both end as the same form: the array 1, 2,
    // 3 and the text "[1,2,3]" each give "1,2,3".
    QString text = dice.isArray() ? dice.list(&Json::text).value_or(QStringList()).join(u',') : dice.text();
    for (const QChar bracket : {u'[', u']'}) {
        if (const qsizetype at = text.indexOf(bracket); at >= 0)
            text.remove(at, 1);
    }
    return text;
}

QStringList zoneEntries(const Json &stakes)
{
    constexpr int highestCode = 66;
    QStringList entries;
    // Walks the codes upwards, so the entries come in code order whatever the order in the reply.
    // Codes without a stake are skipped.
    for (int code = 0; code <= highestCode; ++code) {
        const Json stake = stakes[QString::number(code)];
        if (!stake.isTruthy())
            continue;
        // The comma goes on the entry before, once another is known to follow: of three entries
        // the first two end in a comma and the last does not.
        if (!entries.isEmpty())
            entries.last() += u',';
        entries.append(ZoneCode::getZoneName(code) + u'=' + NumberUtil::qianWeiNumberSW(stake.amount()));
    }
    return entries;
}

double sumOf(const Json &stakes)
{
    // Adds up every value of the object, whatever its key; an object without entries gives 0.
    double sum = 0;
    for (const QJsonValue stake : stakes.value().toObject())
        sum += Json(stake).amount();
    return sum;
}

} // namespace

DrawRecordRow DrawRecordRow::from(const Json &row)
{
    return {
        .ct = row["ct"].number(),
        .n = row["n"].amount(),
        .rs = row["rs"],
        .ctt = row["ctt"].text(),
        .rt = row["rt"].number(),
        .g = row["g"].amount(),
    };
}

// An empty list means that there is no complete result: "1,2" has too few parts, and empty text
// splits into a single one. Parts after the third are ignored, and one that is no face becomes 0
// so that the others keep their places.
QList<int> DrawRecordRow::faces() const
{
    const QStringList parts = diceText(rs).split(u',');
    if (parts.size() < diceCount)
        return {};
    QList<int> dice;
    for (const QString &part : parts.first(diceCount)) {
        const int face = NumberUtil::toInt(NumberUtil::parse(part));
        dice.append(ZoneCode::isFace(face) ? face : 0);
    }
    return dice;
}

QStringList DrawRecordRow::glod() const
{
    // A trial player's row in this style shows g even before there are dice; any other row stays
    // empty until then.
    const bool showsWithoutDice = playerTrial && style == Style::KaiJiangItem1;
    if (faces().isEmpty() && !showsWithoutDice)
        return {};
    if (style == Style::KaiJiangItem2)
        return {NumberUtil::qianWeiNumber(sumOf(stakes()))};
    return playerTrial ? QStringList{NumberUtil::qianWeiNumber(g)} : zoneEntries(stakes());
}

QString DrawRecordRow::result() const
{
    return style == Style::KaiJiangItem2 ? NumberUtil::qianWeiNumberZF(rt) : NumberUtil::qianWeiNumberSWZF(rt);
}

int DrawRecordRow::resultSize() const
{
    constexpr int longestAtFullSize = 7;
    // One style judges by the value, the other by the length of the finished text: seven
    // characters still pass as short, eight count as long.
    return amountSize(style == Style::KaiJiangItem2 ? rt >= longAmount : result().size() > longestAtFullSize);
}

Json DrawRecordRow::stakes() const
{
    return ObjectUtil::objectJson(ctt.toUtf8());
}

void appendDraws(Rows<DrawRecordRow> &rows, const Json &reply, DrawRecordRow::Style style, LoginType loginType)
{
    QList<DrawRecordRow> arrived = rowsOf<DrawRecordRow>(reply);
    // Rows with an rt of exactly 0 are left out of the list.
    arrived.removeIf([](const DrawRecordRow &row) { return row.rt == 0; });
    for (DrawRecordRow &row : arrived) {
        // The reply carries neither of these, so they must be set before the rows are shown.
        row.style = style;
        row.playerTrial = loginType == LoginType::PlayerTrial;
    }
    // Added behind the rows already there, so a further page extends the list; nothing here
    // removes duplicates.
    rows.set(rows.all() + std::move(arrived));
}
