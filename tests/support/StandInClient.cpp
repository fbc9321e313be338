/*
 * Runs the client over real TCP and HTTP against a server in the same process, and tells when
 * nothing is under way any more. Both transports are wrapped to keep count: the socket compares
 * its bytes with the server's tally for the same port, and HTTP watches which handlers are still
 * alive. `platform` hands the wrappers to the client, and `isNetworkBusy` asks them both.
 */
#include "support/StandInClient.h"

#include "platform/system/SystemHttpClient.h"
#include "platform/system/SystemTcpSocket.h"

using namespace std::chrono_literals;

namespace {

/// The real socket, keeping count so that a test can tell when the wire is quiet.
class CountingSocket final : public TcpSocket
{
public:
    explicit CountingSocket(Clock &clock)
        : m_socket(clock)
    {
        for (const auto end :
             {&TcpSocket::connected, &TcpSocket::closedByPeer, &TcpSocket::ioError, &TcpSocket::securityError}) {
            connect(&m_socket, end, this, [this, end] {
                m_connecting = false;
                // The counts belong to one connection. They go back to zero before the signal is
                // passed on, because a handler of `connected` may write at once, and those bytes
                // must count.
                m_written = m_read = 0;
                emit(this->*end)();
            });
        }
        connect(&m_socket, &TcpSocket::received, this, [this](const QByteArray &bytes) {
            m_read += bytes.size();
            emit received(bytes);
        });
    }

    void connectTo(const QString &host, quint16 port) override
    {
        m_connecting = true;
        m_socket.connectTo(host, port);
    }

    bool write(const QByteArray &bytes) override
    {
        if (!m_socket.write(bytes))
            return false;
        m_written += bytes.size();
        return true;
    }

    void close() override
    {
        // Read while the socket is still open and has its port. `isBusy` needs it afterwards to
        // see whether the server has noticed the end.
        m_closedPort = m_socket.localPort();
        m_socket.close();
    }

    bool isConnected() const override { return m_socket.isConnected(); }

    bool isBusy(const standin::StandIn &server) const
    {
        if (!isConnected())
            return m_connecting || server.traffic(m_closedPort).connected;
        const standin::Traffic traffic = server.traffic(m_socket.localPort());
        // Both directions have to agree: with 120 bytes written and `bytesIn` at 80, 40 are still
        // on their way. A connection that the server does not list as connected counts as busy
        // too.
        return !traffic.connected || traffic.bytesIn != m_written || traffic.bytesOut != m_read;
    }

private:
    SystemTcpSocket m_socket;
    qint64 m_written = 0;
    qint64 m_read = 0;
    quint16 m_closedPort = 0;
    bool m_connecting = false;
};

class CountingHttp final : public HttpClient
{
public:
    explicit CountingHttp(Clock &clock)
        : m_http(clock)
    {}

    /// A request counts as in flight for as long as its handler holds a share of the token.
    std::unique_ptr<HttpCall> send(const HttpRequest &request, Handler handler) override
    {
        return m_http.send(
            request, [token = m_token, handler = std::move(handler)](const HttpAnswer &answer) { handler(answer); });
    }

    // The member itself holds one share, so the count is 1 when idle, and a handler not yet
    // destroyed lifts it to 2 or more.
    bool isBusy() const { return m_token.use_count() > 1; }

private:
    SystemHttpClient m_http;
    std::shared_ptr<int> m_token = std::make_shared<int>();
};

} // namespace

struct StandInClient::Network
{
    explicit Network(Clock &clock)
        : socket(clock)
        , http(clock)
    {}

    CountingSocket socket;
    CountingHttp http;
};

StandInClient::StandInClient()
    : m_network(std::make_unique<Network>(clock))
{
    config.url = config.apiUrl = server.webUrl().toString(QUrl::StripTrailingSlash);
    config.socketPort = server.gamePort();
}

StandInClient::~StandInClient()
{
    // The client uses the server and the sockets in `m_network`, which are destroyed before the
    // base class is, so it has to end here.
    quit();
}

void StandInClient::openLoginForm()
{
    launch();
    // Until the form has faded in and the toast of the connection has gone.
    screen().advance(5s);
}

void StandInClient::logIn(const QString &account)
{
    openLoginForm();
    submitLogin(account, "123456");
    screen().advance(500ms);
    takeRequests();
}

ScriptedServer::Requests StandInClient::takeRequests()
{
    ScriptedServer::Requests requests;
    for (const standin::Request &request : server.takeRequests())
        requests.push_back({request.code, request.body});
    return requests;
}

// Empties the same queue as `takeRequests`, so the bodies of these requests are gone afterwards.
std::vector<int> StandInClient::takeCodes()
{
    std::vector<int> codes;
    for (const standin::Request &request : server.takeRequests())
        codes.push_back(request.code);
    return codes;
}

Platform StandInClient::platform()
{
    return {clock, random, m_network->socket, m_network->http, keyStore, audio, location, device};
}

bool StandInClient::isNetworkBusy()
{
    return m_network->socket.isBusy(server) || m_network->http.isBusy();
}
