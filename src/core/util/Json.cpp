/*
 * Converts loose JSON values to numbers, texts and lists without failing. `number` does the
 * groundwork: `amount`, `integer` and, for all but texts and containers, `isTruthy` build on it.
 */
#include "core/util/Json.h"

#include "core/util/NumberUtil.h"

#include <cmath>

using namespace Qt::StringLiterals;

double Json::number() const
{
    switch (m_value.type()) {
    case QJsonValue::Double:
        return std::isfinite(m_value.toDouble()) ? m_value.toDouble() : qQNaN();
    case QJsonValue::Bool:
        return m_value.toBool() ? 1 : 0;
    case QJsonValue::String:
        return NumberUtil::parse(m_value.toString());
    // Null, missing, objects and arrays.
    default:
        return qQNaN();
    }
}

double Json::amount() const
{
    const double value = number();
    return std::isnan(value) ? 0 : value;
}

int Json::integer() const
{
    return NumberUtil::toInt(number());
}

QString Json::text() const
{
    if (m_value.isDouble())
        return NumberUtil::decimalText(m_value.toDouble());
    if (m_value.isBool())
        return m_value.toBool() ? u"true"_s : u"false"_s;
    return m_value.toString().left(longestText);
}

bool Json::isTruthy() const
{
    // A text counts by its length, not its meaning: "0" and "false" are both true here.
    if (isText())
        return !m_value.toString().isEmpty();
    return isObject() || isArray() || amount() != 0;
}

QList<Json> Json::items() const
{
    // Anything but an array converts to an empty one, so the loop does not run.
    const QJsonArray array = m_value.toArray();
    QList<Json> result;
    result.reserve(array.size());
    for (const QJsonValue item : array)
        result.append(item);
    return result;
}
