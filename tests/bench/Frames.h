#pragma once

#include "bench/Report.h"
#include "kit/Context.h"

#include <QObject>

class QQuickWindow;

/// Draws the window's frames on demand, through the render loop itself, which paints and flushes only what is dirty.
class Frames
{
public:
    explicit Frames(Context &context);

    /// Draws the frame that is due, if one is.
    void draw();
    /// The ms that the action and the frame after it take together; nothing if it changed nothing on screen.
    std::optional<double> time(const std::function<void()> &action);

    QQuickWindow &window() const { return m_window; }

private:
    QQuickWindow &m_window;
    QObject m_listener;
    bool m_swapped = false;
};
