#include "platform/system/DeferredAudio.h"

#include <QCoreApplication>
#include <QLibrary>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

DeferredAudio::DeferredAudio(QStringList folders)
    : m_folders(std::move(folders))
{}

DeferredAudio::~DeferredAudio() = default;

SoundChannel DeferredAudio::play(const QUrl &sound, double volume, Repeat repeat)
{
    if (!std::exchange(m_looked, true)) {
        // Beside the program in a build folder, and among the libraries once installed.
        if (m_folders.isEmpty()) {
            const QString program = QCoreApplication::applicationDirPath();
            m_folders = {program, program + u'/' + QLatin1StringView(MARIVEND_MODULES_FROM_PROGRAM)};
        }
        m_audio = loadAudio(m_folders);
    }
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
