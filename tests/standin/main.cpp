// The stand-in as a program, for looking at the screens that need a server.

#include "standin/Seed.h"
#include "standin/StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

constexpr auto phaseCheckInterval = 50ms;
constexpr auto betInterval = 1200ms;

quint16 portOf(QCommandLineParser &parser, const QCommandLineOption &option)
{
    bool isPort = false;
    const quint16 port = parser.value(option).toUShort(&isPort);
    if (!isPort) {
        qWarning("Not a port: %s", qPrintable(parser.value(option)));
        parser.showHelp(EXIT_FAILURE);
    }
    return port;
}

void printWelcome(const standin::StandIn &server)
{
    QTextStream(stdout) << QString(R"(Accounts, all with the password %1:
  banker              an open room with members and records (security answer: 0808)
  newbie              a banker without members
  player1 - player8   the members of "banker"; player7 is stopped, player8 has never played

Settings for marivend.ini:
url=%2
apiUrl=%2
socketHost=127.0.0.1
socketPort=%3

Nothing is saved. Ctrl+C stops the server.
)")
                               .arg(standin::seededPassword, server.webUrl().toString(),
                                    QString::number(server.gamePort()));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);

    const QCommandLineOption gamePort("game-port", "The game port (default 9960; 0 takes any).", "port", "9960");
    const QCommandLineOption webPort("web-port", "The HTTP port (default 9961; 0 takes any).", "port", "9961");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Marivend's game server and web API on 127.0.0.1.");
    parser.addHelpOption();
    parser.addOptions({gamePort, webPort});
    parser.process(application);

    standin::StandIn server(QDateTime::currentMSecsSinceEpoch, portOf(parser, gamePort), portOf(parser, webPort));
    if (!server.isListening())
        return EXIT_FAILURE;
    printWelcome(server);

    QTimer phases;
    phases.callOnTimeout(&server, [&server] {
        server.endDuePhases();
        // Nobody reads the logs here, and they would grow for as long as the program runs.
        server.takeRequests();
        server.takeWebRequests();
    });
    phases.start(phaseCheckInterval);

    QTimer bets;
    bets.callOnTimeout(&server, &standin::StandIn::betAtRandom);
    bets.start(betInterval);

    return QCoreApplication::exec();
}
