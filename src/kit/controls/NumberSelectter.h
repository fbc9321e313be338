#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// A number stepped between two bounds, shown by a `NumberSelectterForm` with as many decimals as its step has.
class NumberSelectter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    NumberSelectter() = default;
    NumberSelectter(double minNum, double maxNum, double step);

    /// The value as it is shown.
    double selectedNum() const;
    /// The bounds are not applied here.
    void setSelectedNum(double value);
    double step() const { return m_step; }
    void setStep(double step);
    double minNum() const { return m_minNum; }
    void setMinNum(double bound) { m_minNum = bound; }
    double maxNum() const { return m_maxNum; }
    void setMaxNum(double bound) { m_maxNum = bound; }

    QString text() const;

    /// A step across a bound is refused; a step toward the bounds that would still fall short jumps to the nearer one.
    Q_INVOKABLE void stepNum(bool up);

signals:
    void textChanged();

private:
    double m_value = 0;
    double m_minNum = -9'999'999;
    double m_maxNum = 9'999'999;
    double m_step = 1;
};
