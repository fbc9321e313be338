/*
 * Exercises the keychain-backed key store directly and beneath the remembered account, waiting on
 * the event loop for the answers. The two tests expect different outcomes from the same first
 * read, so they cannot both pass in one environment: one needs a key ring, the other needs none.
 */
#include "WaitUntil.h"
#include "core/store/CookieUtil.h"
#include "core/store/RememberedAccount.h"
#include "platform/system/KeychainKeyStore.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::optional<KeyStore::Outcome> outcomeOfReading(KeyStore &keys)
{
    std::optional<KeyStore::Outcome> outcome;
    keys.read([&](KeyStore::Outcome result, const QByteArray &) { outcome = result; });
    EXPECT_FALSE(outcome) << "answered inside the call";
    EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    return outcome;
}

TEST(SystemKeyStore, WithAKeyRing)
{
    KeychainKeyStore keys;
    // The key ring must hold no key yet; one left by an earlier run fails the test here.
    ASSERT_EQ(outcomeOfReading(keys), KeyStore::Outcome::Missing);

    CookieUtil store({});
    RememberedAccount account(store, keys);
    account.setSavePass(true);
    account.remember(u"amy"_s, u"密码123"_s);
    ASSERT_TRUE(waitUntil([&] { return store.getValue(StoreKey::pass).isTruthy(); }));

    // Knows nothing of the first account but what the store and the key ring kept.
    RememberedAccount nextRun(store, keys);
    QString password;
    nextRun.recallPassword(&nextRun, [&](const QString &found) { password = found; });
    ASSERT_TRUE(waitUntil([&] { return !password.isEmpty(); }));
    EXPECT_EQ(password, u"密码123"_s);
}

TEST(SystemKeyStore, WithoutOne)
{
    KeychainKeyStore keys;
    EXPECT_EQ(outcomeOfReading(keys), KeyStore::Outcome::Unavailable);

    std::optional<bool> stored;
    keys.write("secret", [&](bool result) { stored = result; });
    ASSERT_TRUE(waitUntil([&] { return stored.has_value(); }));
    EXPECT_EQ(stored, false);
}

} // namespace
