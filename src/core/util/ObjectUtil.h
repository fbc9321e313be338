#pragma once

#include "core/util/Json.h"

/// JSON text, in UTF-8, to a value and back.
namespace ObjectUtil {

QByteArray stringJson(const Json &value);
/// Text that is not JSON gives nothing.
Json objectJson(const QByteArray &text);
/// As `objectJson`, for a web answer: blanks and control characters around the text, and a byte order mark, are
/// dropped.
Json answerJson(const QByteArray &answer);
/// A readable dump for diagnostics: the plain values of a level first, then what is nested in it.
QString stringCommon(const Json &value, const QString &indent = {});

} // namespace ObjectUtil
