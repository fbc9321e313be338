/*
 * Plays the socket, the HTTP client, the key store and the audio for tests. Results of connecting
 * and of the key store are scheduled with no delay, so they arrive in the clock's next turn and
 * not inside the call. HTTP requests wait for the test to answer them, and sounds are only noted
 * down.
 */
#include "support/FakePlatform.h"

#include <QFileInfo>

using namespace std::chrono_literals;

FakeSocket::FakeSocket(Clock &clock)
    : m_clock(clock)
{}

void FakeSocket::connectTo(const QString &host, quint16 port)
{
    m_connected = m_hungUp = false;
    dialled.append(host + u':' + QString::number(port));
    // The count of attempts identifies this one. If a second call follows before the clock turns,
    // `dialled` holds 2 while the first task still carries 1, so the first reports nothing.
    m_clock.schedule(0ms, [this, attempt = dialled.size()] {
        if (attempt != dialled.size())
            return;
        m_connected = attempts == Attempts::Succeed;
        if (m_connected)
            emit connected();
        else if (attempts == Attempts::Fail)
            emit ioError();
        else if (attempts == Attempts::AreForbidden)
            emit securityError();
    });
}

bool FakeSocket::write(const QByteArray &bytes)
{
    if (!m_connected || m_hungUp)
        return false;
    if (onWritten)
        onWritten(bytes);
    return true;
}

void FakeSocket::drop()
{
    // The flag falls before the signal, so a slot may dial again at once, and a second `drop`
    // emits nothing.
    if (std::exchange(m_connected, false))
        emit closedByPeer();
}

void FakeSocket::hangUp()
{
    if (!m_connected || std::exchange(m_hungUp, true))
        return;
    m_clock.schedule(0ms, [this, attempt = dialled.size()] {
        // A new attempt in the meantime changes the count, so an old hang-up cannot end a new
        // connection.
        if (attempt == dialled.size() && m_hungUp)
            drop();
    });
}

std::unique_ptr<HttpCall> FakeHttp::send(const HttpRequest &request, Handler handler)
{
    struct Call final : HttpCall
    {
        // The call owns the handler and the list holds it weakly, so destroying the call cancels
        // the request.
        std::shared_ptr<Handler> handler;
    };

    auto call = std::make_unique<Call>();
    call->handler = std::make_shared<Handler>(std::move(handler));
    requests.append(request);
    m_inFlight.append({request.url.path(), call->handler});
    return call;
}

bool FakeHttp::answer(const QString &path, const HttpAnswer &answer)
{
    m_inFlight.removeIf([](const auto &entry) { return entry.second.expired(); });
    for (qsizetype i = 0; i < m_inFlight.size(); ++i) {
        // The entry leaves the list before its handler runs, so the handler may send further
        // requests. The locked pointer keeps the handler alive even if it destroys its own call.
        if (m_inFlight[i].first == path) {
            (*m_inFlight.takeAt(i).second.lock())(answer);
            return true;
        }
    }
    return false;
}

FakeKeyStore::FakeKeyStore(Clock &clock)
    : m_clock(clock)
{}

void FakeKeyStore::read(std::function<void(Outcome, const QByteArray &)> done)
{
    m_clock.schedule(0ms, [this, done = std::move(done)] {
        if (available)
            done(secret.isEmpty() ? Outcome::Missing : Outcome::Found, secret);
        else
            done(Outcome::Unavailable, {});
    });
}

void FakeKeyStore::write(const QByteArray &newSecret, std::function<void(bool)> done)
{
    if (available)
        secret = newSecret;
    m_clock.schedule(0ms, [this, done = std::move(done)] { done(available); });
}

SoundChannel FakeAudio::play(const QUrl &sound, double volume, Repeat /*repeat*/)
{
    played.append(QFileInfo(sound.path()).baseName());
    lastVolume = volume;
    const auto channel = static_cast<SoundChannel>(played.size());
    playing.insert(channel, played.last());
    return channel;
}
