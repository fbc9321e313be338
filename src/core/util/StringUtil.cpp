/*
 * Text helpers without state: comparison, tests of prefix and suffix, trimming, replacement and
 * numbered placeholders. The trimming functions share one notion of a visible character.
 */
#include "core/util/StringUtil.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isVisible(QChar character)
{
    return character > u' ';
}

} // namespace

bool StringUtil::stringsAreEqual(const QString &a, const QString &b, bool caseSensitive)
{
    // Upper-casing can change the length, so without case "ß" equals "SS".
    return caseSensitive ? a == b : a.toUpper() == b.toUpper();
}

bool StringUtil::beginsWith(const QString &text, const QString &prefix)
{
    return prefix.isEmpty() || text.startsWith(prefix);
}

bool StringUtil::endsWith(const QString &text, const QString &suffix)
{
    return suffix.isEmpty() || text.endsWith(suffix);
}

QString StringUtil::trim(const QString &text)
{
    return ltrim(rtrim(text));
}

QString StringUtil::ltrim(const QString &text)
{
    // If nothing is visible, the search stops at the end and the slice is empty.
    return text.sliced(std::ranges::find_if(text, isVisible) - text.begin());
}

QString StringUtil::rtrim(const QString &text)
{
    // The distance to rend is the length up to and including the last visible character: 2 for
    // "ab" followed by blanks.
    return text.first(text.rend() - std::find_if(text.rbegin(), text.rend(), isVisible));
}

QString StringUtil::replace(QString text, const QString &find, const QString &replacement)
{
    if (!find.isEmpty())
        text.replace(find, replacement);
    return text;
}

QString StringUtil::remove(const QString &text, const QString &part)
{
    return replace(text, part, {});
}

QString StringUtil::substitute(QString text, const QStringList &arguments)
{
    // An argument full of later placeholders multiplies the text; outside text must not blow it up that way.
    constexpr qsizetype growthLimit = 1 << 24;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString placeholder = u"{%1}"_s.arg(i);
        // The limit applies to each placeholder by itself. One that exceeds it stays in the text
        // unfilled, and the loop goes on with the next.
        if (text.count(placeholder) * arguments[i].size() <= growthLimit)
            text.replace(placeholder, arguments[i]);
    }
    return text;
}
