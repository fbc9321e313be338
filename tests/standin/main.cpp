// The stand-in as a program, for looking at the screens that need a server.

#include "standin/Seed.h"
#include "standin/StandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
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

QByteArray jsonText(const QJsonValue &value)
{
    const QByteArray inArray = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return inArray.sliced(1, inArray.size() - 2);
}

/// Appends what the clients sent, a line each, for a script to read: the time in milliseconds since the epoch, then
/// "web", the method and path and the form with its values percent-encoded, or "game", the code and the body.
/// Fields are parted by tabs; game heartbeats are left out. The time is that of the check that took the request.
void journal(QFile &log, qint64 now, const QList<standin::Request> &requests,
             const QList<standin::WebRequest> &webRequests)
{
    const QByteArray time = QByteArray::number(now);
    for (const standin::WebRequest &request : webRequests) {
        QByteArrayList fields;
        for (const auto &[name, value] : request.form.asKeyValueRange())
            fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
        log.write(time + "\tweb\t" + request.method.toLatin1() + ' ' + QUrl::toPercentEncoding(request.path, "/") + '\t'
                  + fields.join('&') + '\n');
    }
    for (const standin::Request &request : requests)
        log.write(time + "\tgame\t" + QByteArray::number(request.code) + '\t' + jsonText(request.body) + '\n');
    log.flush();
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
    const QCommandLineOption logFile("log", "Appends each request received to the file, a line each.", "file");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Marivend's game server and web API on 127.0.0.1.");
    parser.addHelpOption();
    parser.addOptions({gamePort, webPort, logFile});
    parser.process(application);

    QFile log(parser.value(logFile));
    if (parser.isSet(logFile) && !log.open(QIODevice::Append)) {
        qWarning("Cannot write %s: %s", qPrintable(log.fileName()), qPrintable(log.errorString()));
        return EXIT_FAILURE;
    }

    standin::StandIn server(QDateTime::currentMSecsSinceEpoch, portOf(parser, gamePort), portOf(parser, webPort));
    if (!server.isListening())
        return EXIT_FAILURE;
    printWelcome(server);

    QTimer phases;
    phases.callOnTimeout(&server, [&server, &log] {
        server.endDuePhases();
        // Taken at every check, or they would grow for as long as the program runs.
        const auto requests = server.takeRequests();
        const auto webRequests = server.takeWebRequests();
        if (log.isOpen())
            journal(log, QDateTime::currentMSecsSinceEpoch(), requests, webRequests);
    });
    phases.start(phaseCheckInterval);

    QTimer bets;
    bets.callOnTimeout(&server, &standin::StandIn::betAtRandom);
    bets.start(betInterval);

    return QCoreApplication::exec();
}
