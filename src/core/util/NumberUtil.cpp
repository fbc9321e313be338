/*
 * Turns numbers into text for display and text into numbers, with not-a-number standing for input
 * that cannot be read. The grouped forms build on one another: a signed one takes the finished
 * text of its unsigned counterpart and at most puts a plus in front.
 */
#include "core/util/NumberUtil.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString signedText(double value, const QString &text)
{
    // The look at the text keeps a value that rounds away, such as 0.004, from showing as "+0". A
    // minus is already part of the text.
    return value > 0 && text != u"0" ? u'+' + text : text;
}

} // namespace

double NumberUtil::parse(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : qQNaN();
}

int NumberUtil::toInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The remainder lies within 2^32 of zero and fits a qint64; the second cast then wraps it, so
    // 4294967295 becomes -1.
    return static_cast<int>(static_cast<qint64>(std::fmod(value, 0x1p32)));
}

double NumberUtil::roundToCents(double value)
{
    // Halves go upward for negative values too: -0.125 gives floor(-12.0), hence -0.12.
    const double cents = std::floor(value * 100 + 0.5);
    // A huge finite value can overflow when multiplied by 100. It is then returned as it came.
    return std::isfinite(cents) ? cents / 100 : value;
}

QString NumberUtil::decimalText(double value)
{
    // This also catches negative zero, which would otherwise keep its sign.
    if (value == 0)
        return u"0"_s;
    if (std::isnan(value))
        return u"NaN"_s;
    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::OmitLeadingZeroInExponent);
    return locale.toString(value, plain ? 'f' : 'e', QLocale::FloatingPointShortest);
}

QString NumberUtil::twoDecimals(double value)
{
    // Adding zero turns the negative zero of a sum that rounds to nothing into a plain one.
    return QString::number(roundToCents(value) + 0.0, 'f', 2);
}

QString NumberUtil::formatNumber(double value, int width)
{
    return decimalText(value).rightJustified(width, u'0');
}

QString NumberUtil::qianWeiNumber(double value)
{
    static const QLocale formatter(QLocale::English, QLocale::UnitedStates);
    // Anything under half a cent would come out as "0.00" or "-0.00".
    if (!std::isfinite(value) || std::abs(value) < 0.005)
        return u"0"_s;
    QString text = formatter.toString(value, 'f', 2);
    if (text.endsWith(u".00"))
        text.chop(3);
    else if (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString NumberUtil::qianWeiNumberZF(double value)
{
    return signedText(value, qianWeiNumber(value));
}

QString NumberUtil::qianWeiNumberSW(double value)
{
    constexpr double threshold = 100'000;
    constexpr double wan = 10'000;
    if (std::isfinite(value) && (value >= threshold || value < -threshold))
        return qianWeiNumber(value / wan) + u"万"_s;
    return qianWeiNumber(value);
}

QString NumberUtil::qianWeiNumberSWZF(double value)
{
    return signedText(value, qianWeiNumberSW(value));
}
