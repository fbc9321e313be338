/*
 * Takes the timing of frames out of the window's hands. The event filter swallows the window's own
 * update requests, while draw() raises m_drawing to let its own one through. The frameSwapped
 * signal sets m_swapped, from which time() tells whether a frame came out.
 */
#include "bench/Frames.h"

#include "kit/stage/Stage.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QtGui/qtestsupport_gui.h>

#include <gtest/gtest.h>

Frames::Frames(Context &context)
    : m_window(context.stage.window())
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, this, [this] { m_swapped = true; });
    m_window.installEventFilter(this);
}

void Frames::draw()
{
    const QScopedValueRollback drawing(m_drawing, true);
    // Sent, not posted: the window handles it before draw() returns.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_window, &request);
}

std::optional<double> Frames::time(const std::function<void()> &action)
{
    m_swapped = false;
    const Stopwatch watch;
    action();
    draw();
    return m_swapped ? std::optional(watch.milliseconds()) : std::nullopt;
}

bool Frames::eventFilter(QObject * /*watched*/, QEvent *event)
{
    // The window's own requests come by real time, which the manual clock does not keep.
    return event->type() == QEvent::UpdateRequest && !m_drawing;
}
