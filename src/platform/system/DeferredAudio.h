#pragma once

#include "platform/Audio.h"

#include <QStringList>

#include <memory>

/// Loads the audio module at the first sound. Linked in, Qt Multimedia and its dozen codec libraries would make every
/// start a tenth slower. Without the module the client is silent.
class DeferredAudio final : public Audio
{
public:
    /// Looks for the module in the folders, by default beside the program and then among its installed libraries.
    explicit DeferredAudio(QStringList folders = {});
    ~DeferredAudio() override;
    Q_DISABLE_COPY_MOVE(DeferredAudio)

    SoundChannel play(const QUrl &sound, double volume, Repeat repeat) override;
    void stop(SoundChannel channel) override;
    void stopAll() override;

    /// Whether the module has been found; false until the first sound.
    bool loaded() const { return m_audio != nullptr; }

private:
    QStringList m_folders;
    std::unique_ptr<Audio> m_audio;
    bool m_looked = false;
};
