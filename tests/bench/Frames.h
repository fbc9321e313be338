#pragma once

#include "bench/Report.h"
#include "kit/Context.h"

#include <QObject>

#include <optional>

class QQuickWindow;

/// Draws the window's frames, on demand only, through the render loop itself, which paints and flushes what is dirty.
class Frames final : public QObject
{
public:
    explicit Frames(Context &context);

    /// Draws the frame that is due, if one is.
    void draw();
    /// The ms that the action and the frame after it take together; nothing if it changed nothing on screen.
    std::optional<double> time(const std::function<void()> &action);

    QQuickWindow &window() const { return m_window; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QQuickWindow &m_window;
    bool m_drawing = false;
    bool m_swapped = false;
};
