#pragma once

#include <QObject>

#include <functional>
#include <optional>

class CookieUtil;
class KeyStore;

/// The account of the last server login. Its password is stored sealed, under a key that the device's key store
/// holds; without a key store it is not stored at all. Nothing here waits for the key store.
class RememberedAccount : public QObject
{
public:
    RememberedAccount(CookieUtil &store, KeyStore &keyStore);

    /// The user's choice at the last login press, which each successful login of the run then follows.
    void setSavePass(bool save) { m_savePass = save; }
    void remember(const QString &userName, const QString &password);

    QString userName() const;
    /// Calls `found`, now or later, if a password is remembered and can be unsealed, and `receiver` still lives.
    void recallPassword(QObject *receiver, std::function<void(const QString &)> found);

private:
    enum class IfMissing { GiveUp, Create };
    void withKey(IfMissing ifMissing, const std::function<void(const QByteArray &)> &use);
    void createKey(const std::function<void(const QByteArray &)> &use);

    CookieUtil &m_store;
    KeyStore &m_keyStore;
    std::optional<QByteArray> m_key;
    /// Counts logins, so that a key which comes late cannot store the password of an earlier one.
    int m_generation = 0;
    bool m_savePass = false;
};
