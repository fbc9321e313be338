#pragma once

#include <QStringList>

#include <utility>

/// While it lives, Qt's warnings are collected for the test to look at and do not fail it.
class ExpectedWarnings
{
public:
    ExpectedWarnings()
        : m_previous(qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { collected().append(text); }))
    {}
    ~ExpectedWarnings()
    {
        qInstallMessageHandler(m_previous);
        collected().clear();
    }
    Q_DISABLE_COPY_MOVE(ExpectedWarnings)

    QStringList take() { return std::exchange(collected(), {}); }

private:
    // A message handler is a plain function and can carry no state.
    static QStringList &collected()
    {
        static QStringList texts;
        return texts;
    }

    QtMessageHandler m_previous;
};
