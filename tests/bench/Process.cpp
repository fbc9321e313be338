/*
 * Starts a Qt Quick program, feeds it input and reads its time, memory and frames from outside.
 * The constructor switches on the scene graph's log, and lines of it on standard error raise
 * m_frames. After the first frame the count goes on while this process runs its event loop, as
 * pass() does.
 */
#include "bench/Process.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>

using namespace Qt::StringLiterals;

double residentMemory(qint64 pid)
{
    QFile file(u"/proc/%1/smaps_rollup"_s.arg(pid));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // The kernel counts in kB: "Rss: 204800 kB" gives 200.
    return QString(file.readAll()).section(u"\nRss:"_s, 1).section(u"kB"_s, 0, 0).toDouble() / 1024;
}

void pass(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

Process::Process(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcessEnvironment whole = QProcessEnvironment::systemEnvironment();
    whole.insert(environment);
    whole.insert(u"QT_LOGGING_RULES"_s, u"qt.scenegraph.time.renderloop.debug=true"_s);
    whole.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    m_process.setProcessEnvironment(whole);
    m_process.setReadChannel(QProcess::StandardError);
    QObject::connect(&m_process, &QProcess::readyRead, [this] {
        while (m_process.canReadLine())
            m_frames += m_process.readLine().contains("Frame rendered");
    });

    const Stopwatch sinceLaunch;
    m_process.start(program, arguments);
    // The wait itself emits readyRead, which counts the frames. It ends the loop if the program
    // exits or stays silent for 30 seconds.
    while (m_frames == 0 && m_process.waitForReadyRead()) {
    }
    m_timeToFirstFrame = sinceLaunch.milliseconds();
    EXPECT_GT(m_frames, 0) << qPrintable(program) << " drew nothing";
}

Process::~Process()
{
    // A program that died early would have spoilt the figures taken from it.
    EXPECT_EQ(m_process.state(), QProcess::Running);
    m_process.kill();
    m_process.waitForFinished();
}

double Process::processorTime() const
{
    clockid_t clock{};
    timespec used{};
    EXPECT_TRUE(clock_getcpuclockid(static_cast<pid_t>(m_process.processId()), &clock) == 0
                && clock_gettime(clock, &used) == 0);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

void Process::click(int x, int y)
{
    // The "%1" is for xdotool: the first window that the search found. With --window, x and y
    // count from that window's corner.
    xdotool({u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(m_process.processId()), u"--all"_s,
             u"--name"_s, u"."_s, u"mousemove"_s, u"--window"_s, u"%1"_s, QString::number(x), QString::number(y),
             u"click"_s, u"1"_s});
}

void Process::type(const QString &text)
{
    // Selects what the field holds, so that the text replaces it.
    xdotool({u"key"_s, u"ctrl+a"_s, u"type"_s, text});
}

void Process::xdotool(const QStringList &command)
{
    EXPECT_EQ(QProcess::execute(u"xdotool"_s, command), 0);
}
