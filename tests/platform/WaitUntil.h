#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

/// Handles events until the condition holds. False when the guard against a hang ran out first.
[[nodiscard]] bool waitUntil(auto condition)
{
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(std::chrono::seconds(60));
    while (!condition() && guard.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return condition();
}
