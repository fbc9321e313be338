#include "platform/system/ServiceThread.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <chrono>
#include <vector>

namespace {

/// Long enough for an idle thread to stop, short enough not to be felt.
constexpr std::chrono::milliseconds stopWait(250);

/// Runs its object's calls until asked to quit, then destroys it. What the object leaves to deleteLater as it goes is
/// deleted too: a thread sends the deferred deletes once more as it finishes.
class Runner final : public QThread
{
public:
    Runner(const char *name, std::unique_ptr<QObject> object)
        : m_object(std::move(object))
    {
        setObjectName(QString::fromLatin1(name));
        m_object->moveToThread(this);
    }

    QObject *object() const { return m_object.get(); }

protected:
    void run() override
    {
        exec();
        m_object.reset();
    }

private:
    std::unique_ptr<QObject> m_object;
};

/// The threads whose owners went while the threads were inside a call. They belong to the process rather than to any
/// owner, and so does this list.
std::vector<QThread *> &leftBehind()
{
    static std::vector<QThread *> threads;
    return threads;
}

} // namespace

/// How many calls the thread has carried out.
class ServiceThread::Progress
{
public:
    void countCall()
    {
        const QMutexLocker lock(&m_mutex);
        ++m_calls;
        m_counted.wakeAll();
    }

    bool waitForCalls(quint64 calls, QDeadlineTimer deadline)
    {
        QMutexLocker lock(&m_mutex);
        bool woken = true;
        while (m_calls < calls && woken)
            woken = m_counted.wait(&m_mutex, deadline);
        return m_calls >= calls;
    }

private:
    QMutex m_mutex;
    QWaitCondition m_counted;
    quint64 m_calls = 0;
};

ServiceThread::ServiceThread(const char *name, std::unique_ptr<QObject> object)
    : m_progress(std::make_shared<Progress>())
{
    auto runner = std::make_unique<Runner>(name, std::move(object));
    m_object = runner->object();
    m_thread = std::move(runner);
    m_thread->start();
}

ServiceThread::~ServiceThread()
{
    m_thread->quit();
    if (m_thread->wait(stopWait))
        return;
    // It is blocked on the service, and a QThread destroyed while it runs aborts the process. So it is left to end on
    // its own, and destroys its object as it ends. Until then nothing that the object uses may be destroyed, and that
    // includes the globals of the libraries that it calls, which the process's exit tears down; hence main asks
    // threadsLeftBehindEnded before it returns.
    leftBehind().push_back(m_thread.release());
}

void ServiceThread::post(std::function<void()> call)
{
    ++m_posted;
    QMetaObject::invokeMethod(
        m_object,
        [progress = m_progress, call = std::move(call)] {
            call();
            progress->countCall();
        },
        Qt::QueuedConnection);
}

bool ServiceThread::carriedOut(QDeadlineTimer deadline) const
{
    return m_progress->waitForCalls(m_posted, deadline);
}

bool ServiceThread::threadsLeftBehindEnded(QDeadlineTimer deadline)
{
    std::erase_if(leftBehind(), [deadline](QThread *thread) {
        if (!thread->wait(deadline))
            return false;
        delete thread;
        return true;
    });
    return leftBehind().empty();
}
