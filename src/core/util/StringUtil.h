#pragma once

#include <QStringList>

namespace StringUtil {

bool stringsAreEqual(const QString &a, const QString &b, bool caseSensitive);
bool beginsWith(const QString &text, const QString &prefix);
bool endsWith(const QString &text, const QString &suffix);

/// These drop the space and the control characters only; a no-break or an ideographic space stays.
QString trim(const QString &text);
QString ltrim(const QString &text);
QString rtrim(const QString &text);

/// An empty `find` leaves the text as it is.
QString replace(QString text, const QString &find, const QString &replacement);
QString remove(const QString &text, const QString &part);

/// Fills "{0}", "{1}" and so on, in that order; each step works on the result of the one before.
QString substitute(QString text, const QStringList &arguments);

} // namespace StringUtil
