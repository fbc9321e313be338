/*
 * Runs the built program as a child process and judges it from outside: by its exit code, its
 * output and the store file it leaves. One test goes through command lines and displays that make
 * the program end by itself, the other has the kernel kill it during a write. Both give up after
 * two minutes, since a child that still runs has no exit code to judge.
 */
#include "core/store/CookieUtil.h"
#include "support/Printers.h"

#include <QProcess>

#include <gmock/gmock.h>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace {

TEST(CommandLine, AnswersOrRefusesInOneLine)
{
    struct Case
    {
        QStringList arguments;
        int status;
        // A pattern for the whole merged output, so an extra line fails the case too.
        const char *output;
        /// In place of the offscreen platform.
        std::optional<QString> display = {};
    };
    for (const Case &call : {Case{{"--version"}, 0, "marivend [0-9]+\\.[0-9]+\\.[0-9]+\n"},
                             Case{{"--config", "/no/such.ini"}, 1, "marivend: cannot read /no/such.ini: [^\n]+\n"},
                             Case{{"--size", "640"}, 1, "marivend: --size must be WxH[^\n]+\n"},
                             Case{{"--bogus"}, 1, "marivend: Unknown option 'bogus'.\n"},
                             Case{{}, 1, "marivend: no display was found: [^\n]+\n", ""},
                             Case{{}, 1, "marivend: cannot open the display \":9999\"\n", ":9999"}}) {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        // Qt leaves through exit() here, which frees nothing.
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", "detect_leaks=0");
        if (call.display) {
            for (const char *variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
                environment.remove(variable);
            if (!call.display->isEmpty())
                environment.insert("DISPLAY", *call.display);
        }
        program.setProcessEnvironment(environment);
        program.start(MARIVEND_PROGRAM, call.arguments);
        ASSERT_TRUE(program.waitForFinished(120'000));
        EXPECT_EQ(program.exitCode(), call.status);
        EXPECT_THAT(program.readAll().toStdString(), testing::MatchesRegex(call.output));
    }
}

TEST(Program, KilledWhileItWritesTheStoreLeavesTheOldOne)
{
    // Above the memory files of the QML engine, which count as files too.
    constexpr qint64 fatalSize = 16 << 20;
    // Where every version has kept it.
    const QString store = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/marivend/mvdGame2.json");
    CookieUtil before(store);
    // The ballast alone has 16,777,216 characters, so with its key the file outgrows the limit of
    // as many bytes.
    before.setValues({{"userName", "banker"}, {"ballast", QString(fatalSize, u'x')}});

    // The start-up writes the store, and the system kills the program before the file is whole.
    QProcess program;
    // Runs in the child between fork and exec, so the limits bind the program and not the test.
    // They outlive the exec, as an ignored signal would, hence the reset of SIGXFSZ to its deadly
    // default.
    program.setChildProcessModifier([] {
        const rlimit fileSize{fatalSize, fatalSize};
        const rlimit noCoreDump{0, 0};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_CORE, &noCoreDump);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    program.start(MARIVEND_PROGRAM, {});
    ASSERT_TRUE(program.waitForFinished(120'000));
    // For a child that a signal ended, QProcess gives the signal's number here.
    EXPECT_EQ(program.exitCode(), SIGXFSZ);
    EXPECT_TRUE(CookieUtil(store).data() == before.data());
}

} // namespace
