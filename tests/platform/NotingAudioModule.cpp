// Stands in for the audio module: notes each call it gets, with the name of the thread it came in on.
#include "platform/Audio.h"

#include <QMutex>
#include <QStringList>
#include <QThread>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QMutex mutex;
QStringList noted;

void note(const QString &call)
{
    const QMutexLocker lock(&mutex);
    noted.append(QThread::currentThread()->objectName() + u": "_s + call);
}

class NotingAudio final : public Audio
{
public:
    NotingAudio() { note(u"made"_s); }
    ~NotingAudio() override { note(u"destroyed"_s); }
    Q_DISABLE_COPY_MOVE(NotingAudio)

    SoundChannel play(const QUrl &sound, double /*volume*/, Repeat /*repeat*/) override
    {
        const SoundChannel channel{m_next++};
        note(u"play %1 on %2"_s.arg(sound.fileName()).arg(quint64(channel)));
        return channel;
    }
    void stop(SoundChannel channel) override { note(u"stop %1"_s.arg(quint64(channel))); }
    void stopAll() override { note(u"stop all"_s); }

private:
    // Unlike the caller's own.
    quint64 m_next = 101;
};

} // namespace

extern "C" Q_DECL_EXPORT Audio *makeSystemAudio()
{
    return new NotingAudio;
}

/// Hands over what has been noted so far.
extern "C" Q_DECL_EXPORT void takeNotedCalls(QStringList *calls)
{
    const QMutexLocker lock(&mutex);
    *calls = std::exchange(noted, {});
}
