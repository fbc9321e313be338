/*
 * Writes Qt's strings, bytes and JSON values readably into GoogleTest's messages, and makes JSON
 * values from literals.
 */
#include "support/Printers.h"

#include "core/util/ObjectUtil.h"

#include <gtest/gtest.h>

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const Json &value, std::ostream *out)
{
    *out << (value.isMissing() ? "nothing" : ObjectUtil::stringJson(value).toStdString());
}

Json operator""_json(const char *text, size_t size)
{
    Json value = ObjectUtil::objectJson(QByteArray(text, static_cast<qsizetype>(size)));
    // The expectation does not stop the test, so the caller still receives the missing value.
    EXPECT_FALSE(value.isMissing()) << "not JSON: " << text;
    return value;
}
