/*
 * Accepts a text that matches the whole pattern or is what deletions leave of the first text.
 * Nothing is ever Intermediate, so a pattern must also match the unfinished texts on the way to a
 * full one.
 */
#include "screens/admin/parts/TypingRule.h"

TypingRule::TypingRule(const QString &pattern, QString firstText)
    : m_pattern(QRegularExpression::anchoredPattern(pattern))
    , m_firstText(std::move(firstText))
{}

QValidator::State TypingRule::validate(QString &input, int & /*position*/) const
{
    return m_pattern.match(input).hasMatch() || remainsOfFirstText(input) ? Acceptable : Invalid;
}

bool TypingRule::remainsOfFirstText(const QString &input) const
{
    qsizetype found = 0;
    // One pass finds the input's characters in order, gaps allowed: from "abcde", "ace" remains
    // but "ca" does not. Empty input passes.
    for (const QChar character : m_firstText) {
        if (found < input.size() && input[found] == character)
            ++found;
    }
    return found == input.size();
}
