#pragma once

#include <QMutex>
#include <QStringList>

#include <utility>

/// While it lives, Qt's warnings are collected for the test to look at and do not fail it, from whichever thread.
class ExpectedWarnings
{
public:
    ExpectedWarnings()
        : m_previous(qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            const QMutexLocker lock(&mutex());
            collected().append(text);
        }))
    {}
    ~ExpectedWarnings()
    {
        qInstallMessageHandler(m_previous);
        take();
    }
    Q_DISABLE_COPY_MOVE(ExpectedWarnings)

    QStringList take()
    {
        const QMutexLocker lock(&mutex());
        return std::exchange(collected(), {});
    }

private:
    // A message handler is a plain function and can carry no state.
    static QStringList &collected()
    {
        static QStringList texts;
        return texts;
    }
    static QMutex &mutex()
    {
        static QMutex lock;
        return lock;
    }

    QtMessageHandler m_previous;
};
