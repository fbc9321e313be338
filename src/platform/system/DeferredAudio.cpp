#include "platform/system/DeferredAudio.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

/// How long going waits for the thread to stop: long enough for an idle one, short enough not to be felt.
constexpr std::chrono::milliseconds stopWait(250);

std::unique_ptr<Audio> loadAudio(const QStringList &folders)
{
    QLibrary module;
    for (const QString &folder : folders) {
        module.setFileName(folder + u"/marivend-audio"_s);
        if (const auto make = reinterpret_cast<Audio *(*)()>(module.resolve("makeSystemAudio")))
            return std::unique_ptr<Audio>(make());
    }
    qWarning("No sound: %s", qUtf8Printable(module.errorString()));
    return nullptr;
}

/// Carries out the calls posted to its player and, once asked to quit, destroys it.
class PlayerThread final : public QThread
{
public:
    explicit PlayerThread(std::unique_ptr<QObject> player)
        : m_player(std::move(player))
    {
        setObjectName(u"audio"_s);
        m_player->moveToThread(this);
    }

protected:
    void run() override
    {
        exec();
        m_player.reset();
        // A sound effect leaves its insides to deleteLater, which the loop, now ended, would never get to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<QObject> m_player;
};

/// The threads of DeferredAudios that have gone while the threads were blocked on the sound server. They belong to the
/// process rather than to any owner, and so does this list.
std::vector<QThread *> &leftBehind()
{
    static std::vector<QThread *> threads;
    return threads;
}

} // namespace

/// The thread's side: the module, and which of its channels each of ours became.
class DeferredAudio::Player final : public QObject
{
public:
    explicit Player(QStringList folders)
        : m_folders(std::move(folders))
    {}

    void play(SoundChannel channel, const QUrl &sound, double volume, Repeat repeat)
    {
        if (closing)
            return;
        if (!std::exchange(m_looked, true)) {
            m_audio = loadAudio(m_folders);
            loaded = m_audio != nullptr;
        }
        if (!m_audio)
            return;
        const SoundChannel theirs = m_audio->play(sound, volume, repeat);
        if (repeat == Repeat::Forever)
            return void(m_looping.emplace(channel, theirs));
        m_once.emplace_back(channel, theirs);
        if (m_once.size() > onceKept)
            m_once.pop_front();
    }

    void stop(SoundChannel channel)
    {
        if (closing || !m_audio)
            return;
        if (const auto looping = m_looping.find(channel); looping != m_looping.end()) {
            m_audio->stop(looping->second);
            m_looping.erase(looping);
        } else if (const auto once = std::ranges::find(m_once, channel, &Mapped::first); once != m_once.end()) {
            m_audio->stop(once->second);
            m_once.erase(once);
        }
    }

    void stopAll()
    {
        if (closing || !m_audio)
            return;
        m_looping.clear();
        m_once.clear();
        m_audio->stopAll();
    }

    /// Counts one more call carried out.
    void countCall()
    {
        const QMutexLocker lock(&m_mutex);
        ++m_calls;
        m_progress.wakeAll();
    }
    /// Whether this many calls have been carried out, waiting for them at most until the deadline.
    bool waitForCalls(quint64 calls, QDeadlineTimer deadline)
    {
        QMutexLocker lock(&m_mutex);
        bool woken = true;
        while (m_calls < calls && woken)
            woken = m_progress.wait(&m_mutex, deadline);
        return m_calls >= calls;
    }

    std::atomic<bool> loaded = false;
    /// Set as the owner goes, so that what it left queued is dropped.
    std::atomic<bool> closing = false;

private:
    /// A sound played once has long ended by the time this many more have started.
    static constexpr size_t onceKept = 64;

    using Mapped = std::pair<SoundChannel, SoundChannel>;

    QStringList m_folders;
    std::unique_ptr<Audio> m_audio;
    bool m_looked = false;
    /// Ours to the module's: a looping sound's until it is stopped, and the latest of those played once.
    std::map<SoundChannel, SoundChannel> m_looping;
    std::deque<Mapped> m_once;
    QMutex m_mutex;
    QWaitCondition m_progress;
    quint64 m_calls = 0;
};

DeferredAudio::DeferredAudio(QStringList folders)
    : m_folders(std::move(folders))
{}

DeferredAudio::~DeferredAudio()
{
    if (!m_thread)
        return;
    m_player->closing = true;
    m_thread->quit();
    if (m_thread->wait(stopWait))
        return;
    // It is still inside a call, blocked on the sound server, and Qt Multimedia has no way to cancel that; a QThread
    // destroyed while it runs aborts the process. So the thread is left to end on its own once the server answers or
    // the lookup times out, and destroys the player as it ends. Until then nothing that it uses may be destroyed, and
    // that includes Qt Multimedia's globals, which the process's exit tears down: the holder of the device list would
    // wait for the lookup to end and then free the list under the thread, which goes on to read it. Hence main asks
    // threadsLeftBehindEnded before it returns.
    leftBehind().push_back(m_thread.release());
}

SoundChannel DeferredAudio::play(const QUrl &sound, double volume, Repeat repeat)
{
    const SoundChannel channel{++m_plays};
    post([=](Player &player) { player.play(channel, sound, volume, repeat); });
    return channel;
}

void DeferredAudio::stop(SoundChannel channel)
{
    if (m_thread)
        post([channel](Player &player) { player.stop(channel); });
}

void DeferredAudio::stopAll()
{
    if (m_thread)
        post([](Player &player) { player.stopAll(); });
}

bool DeferredAudio::loaded() const
{
    return m_player && m_player->loaded;
}

bool DeferredAudio::carriedOut(QDeadlineTimer deadline) const
{
    return !m_thread || m_player->waitForCalls(m_posted, deadline);
}

bool DeferredAudio::threadsLeftBehindEnded(QDeadlineTimer deadline)
{
    std::erase_if(leftBehind(), [deadline](QThread *thread) {
        if (!thread->wait(deadline))
            return false;
        delete thread;
        return true;
    });
    return leftBehind().empty();
}

void DeferredAudio::post(std::function<void(Player &)> call)
{
    if (!m_thread) {
        // Beside the program in a build folder, and among the libraries once installed.
        if (m_folders.isEmpty()) {
            const QString program = QCoreApplication::applicationDirPath();
            m_folders = {program, program + u'/' + QLatin1StringView(MARIVEND_MODULES_FROM_PROGRAM)};
        }
        auto player = std::make_unique<Player>(m_folders);
        m_player = player.get();
        m_thread = std::make_unique<PlayerThread>(std::move(player));
        m_thread->start();
    }
    ++m_posted;
    QMetaObject::invokeMethod(
        m_player,
        [player = m_player, call = std::move(call)] {
            call(*player);
            player->countCall();
        },
        Qt::QueuedConnection);
}
