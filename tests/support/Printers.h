#pragma once

#include "core/util/Json.h"

#include <QString>

#include <ostream>

// How GoogleTest shows Qt's values in a failure.
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
void PrintTo(const Json &value, std::ostream *out);

/// A value written as JSON text: R"({"f": 0})"_json. Text that is not JSON fails the test.
Json operator""_json(const char *text, size_t size);
