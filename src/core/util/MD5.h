#pragma once

#include <QString>

namespace MD5 {

/// The digest as 32 lowercase hexadecimal digits. Each character counts as one byte, its low eight bits.
QString hash(const QString &text);
/// The word's four bytes in hexadecimal, lowest first unless `bigEndian`.
QString toHex(quint32 word, bool bigEndian = false);
/// The word rotated left.
quint32 rol(quint32 word, int count);

} // namespace MD5
