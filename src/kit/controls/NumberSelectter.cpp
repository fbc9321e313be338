#include "kit/controls/NumberSelectter.h"

#include "core/util/NumberUtil.h"

#include <cmath>

NumberSelectter::NumberSelectter(double minNum, double maxNum, double step)
    : m_minNum(minNum)
    , m_maxNum(maxNum)
    , m_step(step)
{}

double NumberSelectter::selectedNum() const
{
    return NumberUtil::parse(text());
}

void NumberSelectter::setSelectedNum(double value)
{
    m_value = value;
    emit textChanged();
}

void NumberSelectter::setStep(double step)
{
    m_step = step;
    emit textChanged();
}

QString NumberSelectter::text() const
{
    const auto decimals = static_cast<int>(NumberUtil::decimalText(m_step).section(u'.', 1).size());
    if (decimals == 0)
        return NumberUtil::decimalText(std::floor(m_value + 0.5));
    // Steps back to zero may end a hair below it, which must not show a minus.
    const QString shown = QString::number(m_value, 'f', decimals);
    return shown.toDouble() == 0 ? QString::number(0.0, 'f', decimals) : shown;
}

void NumberSelectter::stepNum(bool up)
{
    // Sums of 0.01 drift; without this slack a bound could be missed by a hair and never be reached.
    const double slack = m_step * 1e-6;
    const double next = m_value + (up ? m_step : -m_step);
    const bool below = next < m_minNum - slack;
    const bool above = next > m_maxNum + slack;

    if (!below && !above)
        setSelectedNum(next);
    else if (up && below)
        setSelectedNum(m_minNum);
    else if (!up && above)
        setSelectedNum(m_maxNum);
}
