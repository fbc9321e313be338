/*
 * Keeps the last account in the local store and seals its password with libsodium. Both `remember`
 * and `recallPassword` go through `withKey`, which uses the key in memory or reads it from the key
 * store first, so their work may finish after they return. `setSavePass` has to come before
 * `remember`, which reads the choice.
 */
#include "core/store/RememberedAccount.h"

#include "core/store/CookieUtil.h"
#include "platform/KeyStore.h"

#include <QPointer>

#include <sodium.h>

namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype tagSize = crypto_secretbox_MACBYTES;

unsigned char *writable(QByteArray &bytes)
{
    return reinterpret_cast<unsigned char *>(bytes.data());
}

const unsigned char *readable(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// Needs a successful `sodium_init`. `withKey` sees to that before there is a key, and both callers
// run only after it.
QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

/// Base64 of a fresh nonce followed by the box.
QString seal(const QString &password, const QByteArray &key)
{
    const QByteArray plain = password.toUtf8();
    // A nonce must not serve twice under one key, so the same password seals to a different text
    // each time.
    const QByteArray nonce = randomBytes(nonceSize);
    QByteArray box(tagSize + plain.size(), Qt::Uninitialized);
    crypto_secretbox_easy(writable(box), readable(plain), plain.size(), readable(nonce), readable(key));
    return QString::fromLatin1((nonce + box).toBase64());
}

std::optional<QString> unseal(const QString &text, const QByteArray &key)
{
    const QByteArray sealed = QByteArray::fromBase64(text.toLatin1());
    // Keeps the sizes below from going negative. With a nonce of 24 bytes and a tag of 16, a
    // password of 8 bytes makes 48; 40 would be an empty password, which counts as none.
    if (sealed.size() <= nonceSize + tagSize)
        return std::nullopt;
    const QByteArray box = sealed.sliced(nonceSize);
    QByteArray plain(box.size() - tagSize, Qt::Uninitialized);
    // The nonce is read from the front of `sealed`. A result other than 0 means another key or an
    // altered text.
    if (crypto_secretbox_open_easy(writable(plain), readable(box), box.size(), readable(sealed), readable(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

} // namespace

RememberedAccount::RememberedAccount(CookieUtil &store, KeyStore &keyStore)
    : m_store(store)
    , m_keyStore(keyStore)
{}

void RememberedAccount::remember(const QString &userName, const QString &password)
{
    // Counted even when nothing is to be saved, so a login without saving also cancels a password
    // still waiting for its key.
    const int generation = ++m_generation;
    const bool sealNow = m_savePass && m_key.has_value();
    // One write for all three: without a key at hand the old password is blanked, so it cannot
    // stand beside the new name.
    m_store.setValues({{StoreKey::userName, userName},
                       {StoreKey::savePass, m_savePass},
                       {StoreKey::pass, sealNow ? seal(password, *m_key) : QString()}});
    if (!m_savePass || sealNow)
        return;

    withKey(IfMissing::Create, [this, generation, password](const QByteArray &key) {
        if (generation == m_generation)
            m_store.setValue(StoreKey::pass, seal(password, key));
    });
}

QString RememberedAccount::userName() const
{
    return m_store.getValue(StoreKey::userName).text();
}

void RememberedAccount::recallPassword(QObject *receiver, std::function<void(const QString &)> found)
{
    const QString sealed = m_store.getValue(StoreKey::pass).text();
    if (!m_store.isSet(StoreKey::savePass) || sealed.isEmpty())
        return;
    // Gives up without a key, since a new one could not open the old box. The sealed text is a
    // copy, so a later login does not change what is opened.
    withKey(IfMissing::GiveUp, [alive = QPointer(receiver), sealed, found = std::move(found)](const QByteArray &key) {
        if (const auto password = unseal(sealed, key); password && alive)
            found(*password);
    });
}

void RememberedAccount::withKey(IfMissing ifMissing, const std::function<void(const QByteArray &)> &use)
{
    if (m_key) {
        use(*m_key);
        return;
    }
    if (sodium_init() < 0)
        return;

    m_keyStore.read(
        [this, alive = QPointer(this), ifMissing, use](KeyStore::Outcome outcome, const QByteArray &secret) {
            // The answer may come after this object is gone, so no member is touched before this
            // check.
            if (!alive)
                return;
            // A secret of the wrong size counts as missing and may be replaced. An unavailable key
            // store ends it here, and the password stays blank.
            if (outcome == KeyStore::Outcome::Found && secret.size() == keySize)
                use(m_key.emplace(secret));
            else if (outcome != KeyStore::Outcome::Unavailable && ifMissing == IfMissing::Create)
                createKey(use);
        });
}

void RememberedAccount::createKey(const std::function<void(const QByteArray &)> &use)
{
    const QByteArray key = randomBytes(keySize);
    m_keyStore.write(key, [this, alive = QPointer(this), key, use](bool stored) {
        // The key is used only once it is stored; a password sealed under a lost key could not be
        // opened in the next run.
        if (alive && stored)
            use(m_key.emplace(key));
    });
}
