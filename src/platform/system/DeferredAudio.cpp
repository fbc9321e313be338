/*
 * Numbers each sound on the caller's side and posts the work to a thread, which starts with the
 * first `play`. There the player loads the module once and records which module channel stands for
 * each number, so that a later stop finds it. Calls run in the order posted, so a stop cannot
 * overtake its play.
 */
#include "platform/system/DeferredAudio.h"

#include <QCoreApplication>
#include <QLibrary>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<Audio> loadAudio(const QStringList &folders)
{
    QLibrary module;
    for (const QString &folder : folders) {
        // The bare name is enough, as QLibrary tries the platform's own prefix and suffix.
        module.setFileName(folder + u"/marivend-audio"_s);
        // Resolving also loads the library. A folder without it, or a library without this
        // function, gives null and the search moves on.
        if (const auto make = reinterpret_cast<Audio *(*)()>(module.resolve("makeSystemAudio")))
            return std::unique_ptr<Audio>(make());
    }
    qWarning("No sound: %s", qUtf8Printable(module.errorString()));
    return nullptr;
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
        // Set even when the look fails, so that later sounds return at once instead of searching
        // again.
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
        // The 65th entry pushes out the first; stopping that channel afterwards finds nothing and
        // does nothing.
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
};

DeferredAudio::DeferredAudio(QStringList folders)
    : m_folders(std::move(folders))
{}

DeferredAudio::~DeferredAudio()
{
    // The player still exists here, because its thread is told to quit only when `m_thread` is
    // destroyed, after this body.
    if (m_player)
        m_player->closing = true;
}

SoundChannel DeferredAudio::play(const QUrl &sound, double volume, Repeat repeat)
{
    // Numbered here because the module's channel is not known until the thread has played the
    // sound. The first is 1.
    const SoundChannel channel{++m_plays};
    post([=](Player &player) { player.play(channel, sound, volume, repeat); });
    return channel;
}

void DeferredAudio::stop(SoundChannel channel)
{
    // With no thread nothing has been played, so a stop need not start one.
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
    // With no thread nothing has been posted, which counts as carried out.
    return !m_thread || m_thread->carriedOut(deadline);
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
        // Taken before the player moves into the thread object, which owns it from then on.
        m_player = player.get();
        m_thread = std::make_unique<ServiceThread>("audio", std::move(player));
    }
    // Captures the player and not `this`, since a call may still be running in the thread after
    // this object has gone.
    m_thread->post([player = m_player, call = std::move(call)] { call(*player); });
}
