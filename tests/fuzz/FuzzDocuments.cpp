// The same bytes as the store file, as the configuration file and as each answer of the web API.

#include "core/web/APILoader.h"
#include "core/web/Feedback.h"
#include "screens/login/Release.h"
#include "support/CoreRig.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

// Feeds one input to all these readers in turn, with a new folder and rig for each call so that no
// state carries over.
extern "C" int LLVMFuzzerTestOneInput(const char *data, size_t size)
{
    const QByteArray bytes(data, static_cast<qsizetype>(size));
    const QTemporaryDir folder;
    QFile file(folder.filePath(u"store.json"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("Cannot write the store file");
    file.close();

    CoreRig rig({}, file.fileName());
    // A fixed key makes an input behave the same on each run.
    rig.keyStore.secret = QByteArray(32, 'k');
    QObject receiver;
    rig.core.rememberedAccount.recallPassword(&receiver, [](const QString &) {});
    // The recall finishes through the clock, so without this the sealed password might not be
    // opened at all.
    rig.clock.runDue();

    APILoader loader(rig.http, rig.clock, rig.core.session.configurationFile, QUrl(u"http://127.0.0.1/file"_s));
    CheckFeedback check(rig.core);
    FeedbackSend send(rig.core);
    FeedbackList list(rig.core);
    loader.start();
    check.loadData();
    send.loadData({}, {});
    list.loadData();
    // Goes through a copy, because an answer may set off further requests and change the list.
    // Those later ones are left unanswered.
    for (const HttpRequest &request : QList(rig.http.requests))
        rig.http.answer(request.url.path(), bytes);

    // If the loader accepted nothing, an empty Json is tried instead.
    if (const auto release = Release::from(rig.core.session.configurationFile.value_or(Json()), u"android"_s))
        release->isNewerThan(rig.device.version);
    return 0;
}
