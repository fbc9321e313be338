#pragma once

#include <QRegularExpression>
#include <QValidator>

/// Limits what can be typed into an input whose first text need not obey the limit itself: that text shows whole, and
/// can be shortened at will.
class TypingRule final : public QValidator
{
public:
    /// `pattern` describes a whole text that may be typed.
    TypingRule(const QString &pattern, QString firstText);

    State validate(QString &input, int &position) const override;

private:
    bool remainsOfFirstText(const QString &input) const;

    QRegularExpression m_pattern;
    QString m_firstText;
};
