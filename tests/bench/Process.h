#pragma once

#include "bench/Report.h"

#include <QProcess>

/// In MiB.
double residentMemory(qint64 pid);

/// Runs the event loop for that long.
void pass(std::chrono::milliseconds duration);

/// A Qt Quick program, watched from outside: its frames through the scene graph's log, the rest through the kernel.
class Process
{
public:
    /// Returns once the first frame is on the display. The program has this process's environment, and `environment`
    /// on top.
    explicit Process(const QString &program, const QStringList &arguments = {},
                     const QProcessEnvironment &environment = {});
    ~Process();
    Q_DISABLE_COPY_MOVE(Process)

    /// In ms from the launch.
    double timeToFirstFrame() const { return m_timeToFirstFrame; }
    int framesDrawn() const { return m_frames; }
    double memory() const { return residentMemory(m_process.processId()); }
    /// In ms, of all its threads.
    double processorTime() const;

    void click(int x, int y);
    void type(const QString &text);

private:
    void xdotool(const QStringList &command);

    QProcess m_process;
    double m_timeToFirstFrame = 0;
    int m_frames = 0;
};
