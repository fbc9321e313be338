#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/KeyStore.h"
#include "platform/Location.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/TcpSocket.h"
#include "support/ManualClock.h"

#include <QMap>
#include <QRandomGenerator>

/// The same numbers in every run, after any that the test has lined up.
struct SeededRandom final : Random
{
    double uniform() override { return upcoming.isEmpty() ? generator.generateDouble() : upcoming.takeFirst(); }
    QString uniqueId() override { return QStringLiteral("id-%1").arg(++idsMade); }

    QList<double> upcoming;
    QRandomGenerator generator{1};
    int idsMade = 0;
};

/// A socket whose other end is the test.
class FakeSocket final : public TcpSocket
{
public:
    explicit FakeSocket(Clock &clock);

    void connectTo(const QString &host, quint16 port) override;
    void close() override { m_connected = false; }
    bool isConnected() const override { return m_connected; }
    bool write(const QByteArray &bytes) override;

    void deliver(const QByteArray &bytes) { emit received(bytes); }
    /// The server closes the connection.
    void drop();
    /// The server closes the connection, and the client hears of it only in the next turn of the clock, as with the
    /// real socket. Until then the connection still counts as made, but takes nothing.
    void hangUp();

    /// What becomes of each attempt, in the next turn of the clock.
    enum class Attempts { Succeed, Fail, AreForbidden, Hang } attempts = Attempts::Succeed;
    /// "host:port" of each attempt so far.
    QStringList dialled;
    std::function<void(const QByteArray &)> onWritten;

private:
    ScopedClock m_clock;
    bool m_connected = false;
    bool m_hungUp = false;
};

/// Requests wait here until the test answers them.
class FakeHttp final : public HttpClient
{
public:
    std::unique_ptr<HttpCall> send(const HttpRequest &request, Handler handler) override;

    /// Ends the oldest request in flight whose path is this. False when there is none.
    bool answer(const QString &path, const HttpAnswer &answer);
    bool answer(const QString &path, const QByteArray &body)
    {
        return answer(path, {HttpAnswer::Outcome::Complete, body});
    }

    QList<HttpRequest> requests;

private:
    QList<std::pair<QString, std::weak_ptr<Handler>>> m_inFlight;
};

/// Answers in the next turn of the clock.
class FakeKeyStore final : public KeyStore
{
public:
    explicit FakeKeyStore(Clock &clock);

    void read(std::function<void(Outcome, const QByteArray &)> done) override;
    void write(const QByteArray &newSecret, std::function<void(bool)> done) override;

    bool available = true;
    QByteArray secret;

private:
    ScopedClock m_clock;
};

struct FakeAudio final : Audio
{
    SoundChannel play(const QUrl &sound, double volume, Repeat repeat) override;
    void stop(SoundChannel channel) override { playing.remove(channel); }
    void stopAll() override { playing.clear(); }

    /// The file names, without folder and suffix, of all that was played: "button", "dida", "touzi-1".
    QStringList played;
    /// What was played and not stopped. Here a sound never ends by itself.
    QMap<SoundChannel, QString> playing;
    double lastVolume = 0;
};

struct FakeLocation final : Location
{
    bool isSupported() override { return supported; }
    bool isPermitted() const override { return permitted; }
    void startUpdates(Milliseconds /*interval*/) override { updating = true; }
    void stopUpdates() override { updating = false; }

    bool supported = false;
    bool permitted = true;
    bool updating = false;
};

struct FakeDevice final : Device
{
    QString applicationVersion() const override { return version; }
    QString platformCode() const override { return code; }
    QString systemName() const override { return system; }
    QStringList hardwareAddresses() const override { return addresses; }
    void keepScreenAwake(bool on) override { awake = on; }
    void openUrl(const QUrl &url) override { opened.append(url); }
    void exit() override { exited = true; }

    QString version = QStringLiteral("1.0.0");
    QString code = QStringLiteral("LNX");
    QString system = QStringLiteral("Linux");
    QStringList addresses;
    QList<QUrl> opened;
    bool awake = false;
    bool exited = false;
};

struct FakePlatform
{
    ManualClock clock;
    SeededRandom random;
    FakeSocket socket{clock};
    FakeHttp http;
    FakeKeyStore keyStore{clock};
    FakeAudio audio;
    FakeLocation location;
    FakeDevice device;

    Platform services() { return {clock, random, socket, http, keyStore, audio, location, device}; }
};
