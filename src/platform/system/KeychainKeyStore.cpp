/*
 * Keeps the secret as hex text in one entry of the system's key ring, through jobs that answer by
 * signal once they finish.
 */
#include "platform/system/KeychainKeyStore.h"

#include <qt6keychain/keychain.h>

using namespace Qt::StringLiterals;

namespace {

/// The job deletes itself when it has finished.
template <typename Job>
Job *makeJob()
{
    auto *job = new Job(u"marivend"_s);
    job->setKey(u"password-seal"_s);
    // Without a usable key ring the job fails, rather than storing the secret unencrypted.
    job->setInsecureFallback(false);
    return job;
}

} // namespace

void KeychainKeyStore::read(std::function<void(Outcome, const QByteArray &)> done)
{
    auto *job = makeJob<QKeychain::ReadPasswordJob>();
    QObject::connect(job, &QKeychain::Job::finished, &m_context, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError)
            done(Outcome::Found, QByteArray::fromHex(job->textData().toLatin1()));
        else
            done(job->error() == QKeychain::EntryNotFound ? Outcome::Missing : Outcome::Unavailable, {});
    });
    job->start();
}

void KeychainKeyStore::write(const QByteArray &secret, std::function<void(bool)> done)
{
    auto *job = makeJob<QKeychain::WritePasswordJob>();
    // Text cannot carry arbitrary bytes unchanged, so they go in as hex: 0F A0 becomes "0fa0",
    // which `read` turns back into the same two bytes.
    job->setTextData(QString::fromLatin1(secret.toHex()));
    QObject::connect(job, &QKeychain::Job::finished, &m_context,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}
