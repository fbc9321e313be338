#pragma once

#include "platform/Audio.h"
#include "platform/system/ServiceThread.h"

#include <QDeadlineTimer>
#include <QStringList>

#include <functional>
#include <memory>

/// Plays in a thread of its own, started at the first sound, which loads the audio module and makes, uses and destroys
/// every Qt Multimedia object. Linked in, Qt Multimedia and its dozen codec libraries would make every start a tenth
/// slower; and its first look for an audio device waits on the sound server, for half a minute when one takes the
/// connection and never answers. So the calls only post to that thread and never wait for it, and the channels handed
/// out are its own, which the thread maps to the module's. Without the module the client is silent.
class DeferredAudio final : public Audio
{
public:
    /// Looks for the module in the folders, by default beside the program and then among its installed libraries.
    explicit DeferredAudio(QStringList folders = {});
    /// Drops what is still queued. A thread still blocked on the sound server is left behind (see ServiceThread).
    ~DeferredAudio() override;
    Q_DISABLE_COPY_MOVE(DeferredAudio)

    SoundChannel play(const QUrl &sound, double volume, Repeat repeat) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;

    /// Whether the module has been found; false until the thread has looked for it, at the first sound.
    bool loaded() const;
    /// Whether the thread has carried out every call made so far, waiting for it at most until the deadline. Only
    /// tests wait for it.
    bool carriedOut(QDeadlineTimer deadline) const;

private:
    class Player;

    void post(std::function<void(Player &)> call);

    QStringList m_folders;
    std::unique_ptr<ServiceThread> m_thread;
    /// Lives in the thread, which destroys it as it ends.
    Player *m_player = nullptr;
    quint64 m_plays = 0;
};
