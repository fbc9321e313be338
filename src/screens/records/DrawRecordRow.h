#pragma once

#include "core/model/Session.h"
#include "screens/records/RecordRows.h"

/// One round of a day's records. Its dice and its stakes are parsed only when the row is shown.
struct DrawRecordRow
{
    Q_GADGET
    Q_PROPERTY(QString time READ time)
    /// The round's number.
    Q_PROPERTY(QString jushu READ jushu)
    /// Three, with 0 for a value that is no face; none when the server gave fewer.
    Q_PROPERTY(QList<int> faces READ faces)
    /// The stakes in the pieces between which a line may break: "鱼=500," and "鸡钱=10万", or one total.
    Q_PROPERTY(QStringList glod READ glod)
    Q_PROPERTY(QString result READ result)
    Q_PROPERTY(int resultSize READ resultSize)
    /// 1 for a gain and otherwise -1, for the result's colour.
    Q_PROPERTY(int sign READ sign)

public:
    enum class Style {
        /// The banker's own: the stakes zone by zone, and large results in "万".
        KaiJiangItem1,
        /// A member's, as the banker sees it: the sum of the stakes, and the result in full.
        KaiJiangItem2,
        /// The player's own, which reads as the banker's does.
        KaiJiangItem3,
    };

    static DrawRecordRow from(const Json &row);

    QString time() const { return DateText::hourAndMinute(ct); }
    QString jushu() const { return NumberUtil::decimalText(n); }
    QList<int> faces() const;
    QStringList glod() const;
    QString result() const;
    int resultSize() const;
    int sign() const { return rt > 0 ? 1 : -1; }
    /// The amounts by zone code; nothing when `ctt` is not JSON.
    Json stakes() const;

    double ct = 0;
    double n = 0;
    Json rs;       ///< the dice, as a list or as its text
    QString ctt;   ///< the stakes, as JSON text
    double rt = 0; ///< win or loss; not-a-number when the server gave none
    double g = 0;  ///< the total stake, which the player's trial shows in place of the zones
    Style style = Style::KaiJiangItem1;
    bool playerTrial = false;
};

/// Adds the rounds of a reply, except those in which nothing was won or lost.
void appendDraws(Rows<DrawRecordRow> &rows, const Json &reply, DrawRecordRow::Style style, LoginType loginType);
