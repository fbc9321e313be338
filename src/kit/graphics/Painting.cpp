/*
 * Runs a drawing as one thread pool task and waits for it, or directly when already in the pool,
 * where waiting for another free thread could deadlock.
 */
#include "kit/graphics/Painting.h"

#include <QPainter>
#include <QThreadPool>

#include <future>

void paintOn(QImage &image, const std::function<void(QPainter &)> &draw)
{
    // Capturing by reference holds because the wait below outlasts the task.
    const auto paint = [&] {
        QPainter painter(&image);
        draw(painter);
    };
    QThreadPool &pool = *QThreadPool::globalInstance();
    if (pool.contains(QThread::currentThread()))
        return paint();

    const auto task = std::make_shared<std::packaged_task<void()>>(paint);
    const std::future<void> done = task->get_future();
    pool.start([task] { (*task)(); });
    done.wait();
}
