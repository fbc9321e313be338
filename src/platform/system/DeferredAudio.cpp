#include "platform/system/DeferredAudio.h"

#include <QCoreApplication>
#include <QLibrary>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<Audio> loadAudio()
{
    // Beside the program in a build folder, and among the libraries once installed.
    QLibrary module;
    for (const auto folder : {"."_L1, QLatin1StringView(MARIVEND_MODULES_FROM_PROGRAM)}) {
        module.setFileName(u"%1/%2/marivend-audio"_s.arg(QCoreApplication::applicationDirPath(), folder));
        if (const auto make = reinterpret_cast<Audio *(*)()>(module.resolve("makeSystemAudio")))
            return std::unique_ptr<Audio>(make());
    }
    qWarning("No sound: %s", qUtf8Printable(module.errorString()));
    return nullptr;
}

} // namespace

SoundChannel DeferredAudio::play(const QUrl &sound, double volume, Repeat repeat)
{
    if (!std::exchange(m_looked, true))
        m_audio = loadAudio();
    return m_audio ? m_audio->play(sound, volume, repeat) : SoundChannel{};
}

void DeferredAudio::stop(SoundChannel channel)
{
    if (m_audio)
        m_audio->stop(channel);
}

void DeferredAudio::stopAll()
{
    if (m_audio)
        m_audio->stopAll();
}
