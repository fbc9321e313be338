#include "bench/Frames.h"

#include "kit/stage/Stage.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QtGui/qtestsupport_gui.h>

#include <gtest/gtest.h>

Frames::Frames(Context &context)
    : m_window(context.stage.window())
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    QObject::connect(&m_window, &QQuickWindow::frameSwapped, &m_listener, [this] { m_swapped = true; });
}

void Frames::draw()
{
    // What the window's own timer would send a few ms later.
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
