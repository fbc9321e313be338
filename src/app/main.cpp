#include "app/Marivend.h"
#include "app/Settings.h"
#include "kit/graphics/ArtProvider.h"
#include "kit/graphics/AutoUtils.h"
#include "platform/system/SystemPlatform.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Launch
{
    Config config;
    std::optional<QSize> size;
};

[[noreturn]] void refuse(const QString &reason)
{
    fprintf(stderr, "marivend: %s\n", qUtf8Printable(reason));
    std::exit(EXIT_FAILURE);
}

/// Under an application of its own, so that help, version and mistakes need no display.
Launch readCommandLine(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption config(
        u"config"_s, u"Read the settings from <file> in place of %1."_s.arg(Settings::defaultPath()), u"file"_s);
    const QCommandLineOption size(u"size"_s, u"Open the window at this size, such as 640x960."_s, u"WxH"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"The client of a dice game played in rooms."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, size});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        refuse(u"unexpected argument \"%1\""_s.arg(parser.positionalArguments().constFirst()));

    Launch launch;
    if (parser.isSet(config) || QFile::exists(Settings::defaultPath())) {
        const auto result = Settings::load(parser.isSet(config) ? parser.value(config) : Settings::defaultPath());
        if (const auto *mistake = std::get_if<Settings::Mistake>(&result))
            refuse(mistake->message);
        launch.config = *std::get_if<Config>(&result);
    }
    launch.size = Settings::parseSize(parser.value(size));
    if (parser.isSet(size) && !launch.size)
        refuse(u"--size must be WxH, with each side from 160 to 8192"_s);
    return launch;
}

/// Without a GPU, Qt's own rasteriser starts in half the time and a third of the memory of emulated OpenGL.
void chooseRenderer()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    const bool hasGpu =
        !QDir(u"/dev/dri"_s).entryList({u"renderD*"_s}, QDir::System).isEmpty() || QFile::exists(u"/dev/nvidia0"_s);
    if (!hasGpu && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND") && !qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
#endif
}

/// While the application is made: the message handler from before, and the messages held back from it.
struct HeldMessages
{
    struct Message
    {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    QtMessageHandler previous = nullptr;
    std::vector<Message> messages;

    static HeldMessages &now()
    {
        static HeldMessages held;
        return held;
    }

    void replay()
    {
        for (const Message &message : std::exchange(messages, {})) {
            const char *category = message.category.isNull() ? nullptr : message.category.constData();
            previous(message.type, QMessageLogContext(nullptr, 0, nullptr, category), message.text);
        }
    }
};

/// Why the platform could not start, for a user who may have no desktop at all.
QString missingDisplay()
{
    if (const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM"); !platform.isEmpty())
        return u"the platform \"%1\" could not be started"_s.arg(platform);
    for (const char *variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const QString display = qEnvironmentVariable(variable); !display.isEmpty())
            return u"cannot open the display \"%1\""_s.arg(display);
    }
    return u"no display was found: start it on a desktop, or name one with DISPLAY or WAYLAND_DISPLAY"_s;
}

/// Qt ends the program where no platform plugin starts, with an abort and a paragraph that blames the installation,
/// after the plugins' own warnings. While the application is made, its messages are held back, and that end is one
/// line and a failure like any other bad start.
class PlatformStart
{
public:
    PlatformStart() { HeldMessages::now().previous = qInstallMessageHandler(&hold); }
    ~PlatformStart()
    {
        qInstallMessageHandler(HeldMessages::now().previous);
        HeldMessages::now().replay();
    }
    Q_DISABLE_COPY_MOVE(PlatformStart)

private:
    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        HeldMessages &held = HeldMessages::now();
        if (type != QtFatalMsg)
            return held.messages.push_back({type, context.category, text});
        if (text.contains(u"platform plugin"_s)) {
            fprintf(stderr, "marivend: %s\n", qUtf8Printable(missingDisplay()));
            std::_Exit(EXIT_FAILURE);
        }
        held.replay();
        held.previous(type, context, text);
    }
};

/// The design size, or as much of it as the screen holds.
QSize fittingSize(const QScreen &screen)
{
    const QSize room = screen.availableSize() * 0.92;
    return AutoUtils::designSize.scaled(AutoUtils::designSize.boundedTo(room), Qt::KeepAspectRatio);
}

/// The client, until its window closes.
int run(int &argc, char **argv, const Launch &launch)
{
    chooseRenderer();
    std::optional<PlatformStart> platformStart(std::in_place);
    const QGuiApplication application(argc, argv);
    platformStart.reset();
    QGuiApplication::setDesktopFileName(u"marivend"_s);

    SystemPlatform platform;
    Marivend marivend(platform.services(), launch.config, CookieUtil::defaultPath());
    QQuickWindow &window = marivend.window();
    window.setTitle(u"鱼虾蟹 Marivend"_s);
    // The first frame does not wait for the icon to be drawn.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window] {
            window.setIcon(QPixmap::fromImage(ArtProvider::render(u"app/marivend"_s, {64, 64})));
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    window.setMinimumSize({160, 160});
    window.resize(launch.size.value_or(fittingSize(*window.screen())));
    marivend.start();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(u"marivend"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(MARIVEND_VERSION));
    const Launch launch = readCommandLine(argc, argv);
    const int code = run(argc, argv, launch);
    // Everything of ours is gone, but the thread of a sound or a location service that never answers may still be
    // blocked on it. The usual exit would then tear down the globals of Qt Multimedia or Qt D-Bus under it, Qt
    // Multimedia's after first waiting for the server, so the process ends without running them.
    if (!ServiceThread::threadsLeftBehindEnded(QDeadlineTimer(0))) {
        std::fflush(nullptr);
        std::quick_exit(code);
    }
    return code;
}
