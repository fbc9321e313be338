#pragma once

#include "core/util/Json.h"
#include "core/util/NumberUtil.h"
#include "kit/controls/RowModel.h"
#include "screens/records/RecordTime.h"

// Hundreds of rows arrive at once and only a screenful shows, so a row keeps the server's values and makes its texts
// when they are read.

/// The rows of a reply in the server's order; none when it carries no list.
template <typename Row>
QList<Row> rowsOf(const Json &reply)
{
    return reply["l"].list(&Row::from).value_or(QList<Row>());
}

/// The pixel size of an amount, by whether it is too long for the usual one.
constexpr int amountSize(bool isLong)
{
    return isLong ? 24 : 30;
}

/// From here on an amount counts as long.
inline constexpr double longAmount = 10'000;

/// Rounds, stakes and result: of a day, of a bettor, or of a whole list of either.
struct Tally
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString inning READ inning)
    /// The stakes.
    Q_PROPERTY(QString glod READ glod)
    Q_PROPERTY(QString result READ result)
    Q_PROPERTY(int resultSize READ resultSize)
    /// The result as a number, for its colour.
    Q_PROPERTY(double sign READ sign)

public:
    template <typename Row>
    static Tally sum(const QList<Row> &rows)
    {
        Tally total;
        for (const Tally &row : rows) {
            total.n += row.n;
            total.g += row.g;
            total.rt += row.rt;
        }
        return total;
    }

    QString inning() const { return NumberUtil::decimalText(n); }
    QString glod() const { return NumberUtil::qianWeiNumber(g); }
    QString result() const { return NumberUtil::qianWeiNumberZF(rt); }
    int resultSize() const { return amountSize(rt >= longAmount); }
    double sign() const { return NumberUtil::roundToCents(rt); }

    double n = 0;  ///< rounds
    double g = 0;  ///< stakes
    double rt = 0; ///< win or loss
};

/// One day of a period.
struct FinanceStatRow : Tally
{
    Q_GADGET
    Q_PROPERTY(QString time READ time)
    Q_PROPERTY(bool isTotal READ isTotal)
    /// Whether there are records behind it.
    Q_PROPERTY(bool opens READ opens)

public:
    static FinanceStatRow from(const Json &row);

    QString time() const { return RecordTime::getTimeString(ct); }
    bool isTotal() const { return ct < Period::ThisMonth + 1; }
    bool opens() const { return !isTotal() && n != 0; }

    /// The day, which goes back to the server as it came; or a `Period`, in a row that sums one up.
    double ct = 0;
};

/// One member's day.
struct BettorRow : Tally
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)

public:
    static BettorRow from(const Json &row);

    int id = 0;
    QString name;
};

/// Score given to an account, or taken from it.
struct HuanQuRow
{
    Q_GADGET
    Q_PROPERTY(QString time READ time)
    /// Which of the two it was.
    Q_PROPERTY(QString fangshi READ fangshi)
    /// The change, as text and as a number.
    Q_PROPERTY(QString glod READ glod)
    Q_PROPERTY(double sign MEMBER g)
    Q_PROPERTY(QString result READ result)
    Q_PROPERTY(int resultSize READ resultSize)

public:
    static HuanQuRow from(const Json &row);

    QString time() const { return DateText::moment(ct); }
    QString fangshi() const;
    QString glod() const { return NumberUtil::qianWeiNumberZF(g); }
    QString result() const { return NumberUtil::qianWeiNumber(lg); }
    int resultSize() const { return amountSize(lg >= longAmount); }

    double ct = 0;
    double g = 0;
    double lg = 0; ///< the amount that the change led to
};

/// One of the banker's handovers.
struct JiaoJieRow
{
    Q_GADGET
    Q_PROPERTY(QString time READ time)
    Q_PROPERTY(QString name MEMBER nn)
    /// The amount, as text and as a number.
    Q_PROPERTY(QString glod READ glod)
    Q_PROPERTY(double sign MEMBER g)

public:
    static JiaoJieRow from(const Json &row);

    QString time() const { return DateText::moment(ct); }
    QString glod() const { return NumberUtil::qianWeiNumberZF(g); }

    double ct = 0;
    QString nn;
    double g = 0;
};
