/*
 * Runs the tests inside a Qt application without a display, in an environment that is the same on
 * each machine, and turns Qt's warnings into test failures. The environment is set before the
 * application is built, because Qt reads the platform while starting up.
 */
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ctime>

// The font libraries keep their tables until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext & /*context*/, const QString &message)
{
    // Qt aborts once a fatal message has been handled, so its text is printed at once. Warnings
    // and critical messages fail the running test.
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qUtf8Printable(message));
    else
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // No display, no GPU, one time zone, and nothing of the user's.
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    // POSIX counts the offset westwards, so this is eight hours ahead of UTC: midnight there is
    // 08:00 here.
    qputenv("TZ", "CST-8");
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    tzset();

    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    const int result = RUN_ALL_TESTS();
    // Objects left to `deleteLater` wait for an event loop, and none runs any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(nullptr);
    return result;
}
