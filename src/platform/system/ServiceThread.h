#pragma once

#include <QDeadlineTimer>
#include <QObject>

#include <functional>
#include <memory>

class QThread;

/// A thread of its own for an object that talks to a platform service, so that a service that never answers holds up
/// that object alone. The object lives in the thread and is destroyed there as the thread ends; its owner only posts
/// calls to it and never waits for them. A thread still inside a call when its owner goes is left behind to end on its
/// own, once the call returns.
class ServiceThread
{
public:
    /// Moves the object to a new thread of that name, and starts it.
    ServiceThread(const char *name, std::unique_ptr<QObject> object);
    /// Stops the thread, dropping the calls that it has not begun, but waits for it only briefly.
    ~ServiceThread();
    Q_DISABLE_COPY_MOVE(ServiceThread)

    /// Runs the call in the thread, after those posted before it.
    void post(std::function<void()> call);
    /// Whether the thread has carried out every call posted so far, waiting for it at most until the deadline. Only
    /// tests wait for it.
    bool carriedOut(QDeadlineTimer deadline) const;

    /// Whether every thread left behind has ended, waiting for them at most until the deadline. While one has not, the
    /// process must not run the teardown of the libraries that it may still be using (see main). From the UI thread.
    static bool threadsLeftBehindEnded(QDeadlineTimer deadline);

private:
    class Progress;

    std::unique_ptr<QThread> m_thread;
    /// Lives in the thread.
    QObject *m_object;
    /// Shared with the calls, which may outlive this.
    std::shared_ptr<Progress> m_progress;
    quint64 m_posted = 0;
};
