#pragma once

#include <QString>

/// Numbers as text and back. Every function takes any value, not-a-number included.
namespace NumberUtil {

/// The finite number that the text spells, or not-a-number.
double parse(QStringView text);
/// Cut toward zero, modulo 2^32; 0 for a value that is not finite.
int toInt(double value);
/// Rounded to two decimals, halves upward.
double roundToCents(double value);

/// The shortest text that reads back as the value; with an exponent only below 1e-6 and from 1e21.
QString decimalText(double value);
/// The decimal text, padded in front with zeros to the width.
QString formatNumber(double value, int width);
/// Rounded to cents, and always with both decimals: "5.00".
QString twoDecimals(double value);

/// Grouped in thousands, with at most two decimals: "1,234.5".
QString qianWeiNumber(double value);
/// Grouped and signed: "+1,234.5".
QString qianWeiNumberZF(double value);
/// Grouped, and from a hundred thousand on counted in "万": "12.35万".
QString qianWeiNumberSW(double value);
/// As `qianWeiNumberSW`, and signed.
QString qianWeiNumberSWZF(double value);

} // namespace NumberUtil
