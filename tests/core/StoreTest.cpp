/*
 * Checks what the store file keeps between runs and how it fares with damage, failed writes, a
 * killed writer and missing keys. Each test has its own temporary folder. A second CookieUtil or
 * CoreRig on the same path stands for the next start of the program, so what it reads must have
 * come from the file.
 */
#include "support/CoreRig.h"
#include "support/ExpectedWarnings.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT_TRUE leaves only this helper, not the calling test. The bytes are flushed when the
    // file object is destroyed on return.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so a missing copy fails a comparison instead of
// stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Store : testing::Test
{
    static void logIn(CoreRig &rig, const QString &name, bool savePass)
    {
        rig.core.rememberedAccount.setSavePass(savePass);
        rig.core.serverCommon.login(name, name + u"-secret"_s);
        // The reply is handed to the router directly, as 1 and 2 for code 1002, so no connection
        // is needed.
        rig.core.replyRouter.serverDataGet(1, 2, R"({"f": 0})"_json);
    }

    // Tries to open the stored password in a fresh rig with the given key. The callback comes
    // through the clock, so the receiver has to live until runDue() returns. An empty result means
    // that nothing was recalled.
    QString recalledWith(const QByteArray &key) const
    {
        CoreRig rig({}, path);
        rig.keyStore.secret = key;
        QObject receiver;
        QString password;
        rig.core.rememberedAccount.recallPassword(&receiver, [&](const QString &found) { password = found; });
        rig.clock.runDue();
        return password;
    }

    QTemporaryDir folder;
    QString path = folder.filePath(u"store.json"_s);
};

TEST_F(Store, KeepsValuesWithTheirTypesInAFileOfTheUserAlone)
{
    // Named as the program names itself, with no organisation, a desktop finds the files of earlier versions.
    const QString testName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(u"marivend"_s);
    EXPECT_EQ(CookieUtil::defaultPath(), qEnvironmentVariable("XDG_DATA_HOME") + u"/marivend/mvdGame2.json"_s);
    QCoreApplication::setApplicationName(testName);
    // The folder does not exist yet, so the store has to make it.
    path = folder.filePath(u"new/store.json"_s);
    const QJsonObject values{{"a", true}, {"b", 3}, {"c", "3"}};
    CookieUtil(path).setValues(values);
    EXPECT_EQ(CookieUtil(path).data(), values);
    // For a file of the current user, Qt reports the owner's rights a second time as the user's.
    // No right for group or others may appear.
    EXPECT_EQ(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(Store, EachUnreadableFileIsKeptAside)
{
    // The first text is cut off in mid-word, the second is valid JSON but no object. Both count as
    // unreadable, and the second copy gets a number so that it does not replace the first.
    for (const char *content : {"{\"notFirst\": tr", "[1]"}) {
        writeFile(path, content);
        EXPECT_TRUE(CookieUtil(path).setOnce(StoreKey::notFirst));
    }
    EXPECT_EQ(readFile(path + u".unreadable"_s), "{\"notFirst\": tr");
    EXPECT_EQ(readFile(path + u".unreadable2"_s), "[1]");
}

TEST_F(Store, AnUnwritableFileIsReportedOnceAndTheRunGoesOn)
{
    // Even for the superuser, no folder can be made where a file is.
    writeFile(path, "a file where the folder should be");
    ExpectedWarnings warnings;
    FakeNotices notices;
    CookieUtil store(path + u"/store.json"_s, &notices);
    store.setValue(u"a"_s, 1);
    store.setValue(u"b"_s, 2);
    EXPECT_EQ(warnings.take().size(), 1);
    EXPECT_EQ(notices.messages, QStringList{u"警告|本地数据保存失败，退出后将无法保留本次的设置！"_s});
    // Both values stay readable in memory although neither reached the disk.
    EXPECT_EQ(Json(store.data()), R"({"a": 1, "b": 2})"_json);
}

TEST_F(Store, AProcessKilledInMidWriteLeavesTheOldStore)
{
    CookieUtil(path).setValue(StoreKey::userName, "amy");
    QProcess writer;
    writer.start(QStringLiteral(STORE_WRITER), {path});
    writer.waitForFinished();
    // The writer dies of SIGKILL at its size limit, so it has no chance to tidy up. A normal exit
    // would mean that the limit was not met and the test proved nothing.
    ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(writer.exitCode(), SIGKILL);
    EXPECT_EQ(CookieUtil(path).getValue(StoreKey::userName), Json("amy"));
}

TEST_F(Store, IdentitiesLastAndKeepOffTheFixedKeys)
{
    CoreRig rig({}, path);
    rig.device.addresses = {QString(), u"abc"_s};
    rig.core.store.setValue(StoreKey::pass, "sealed");
    rig.core.session.loginInfo.username = u"pass"_s;
    EXPECT_EQ(rig.core.sysCap.Uid(), u"id-1-pass"_s);
    // The empty address is passed over, and this is the MD5 of "abc".
    EXPECT_EQ(rig.core.sysCap.MAC(), u"900150983cd24fb0d6963f7d28e17f72"_s);
    EXPECT_EQ(rig.core.store.getValue(StoreKey::pass), Json("sealed"));

    CoreRig next({}, path);
    // Without the user name the identity is another one. With it, the one made by the first rig
    // comes back from the file.
    EXPECT_NE(next.core.sysCap.Uid(), u"id-1-pass"_s);
    next.core.session.loginInfo.username = u"pass"_s;
    EXPECT_EQ(next.core.sysCap.Uid(), u"id-1-pass"_s);
    EXPECT_EQ(next.core.sysCap.MAC(), rig.core.sysCap.MAC());
}

TEST_F(Store, ThePasswordIsSealedAndOutlastsATrialLogin)
{
    CoreRig rig({}, path);
    logIn(rig, u"amy"_s, true);
    rig.clock.runDue();
    const QByteArray stored = readFile(path);
    EXPECT_FALSE(stored.contains("secret"));
    EXPECT_EQ(recalledWith(rig.keyStore.secret), u"amy-secret"_s);
    EXPECT_EQ(recalledWith(QByteArray(32, 'k')), QString());

    // These logins ask for no password to be kept, which outside a trial would drop the stored
    // one. Here the file has to stay the same to the byte.
    for (const LoginType trial : {LoginType::BankerTrial, LoginType::PlayerTrial}) {
        rig.core.session.loginInfo.loginType = trial;
        logIn(rig, u"guest"_s, false);
        EXPECT_EQ(readFile(path), stored);
    }
}

TEST_F(Store, NoPasswordIsKeptWithoutAKeyStoreOrAfterALaterLoginDeclined)
{
    for (const bool available : {false, true}) {
        CoreRig rig;
        rig.keyStore.available = available;
        logIn(rig, u"amy"_s, true);
        // Without a key store both logins ask to keep the password, and with one only amy's does.
        // The clock runs after both, so work left over from amy's login must not bring her
        // password back.
        logIn(rig, u"bob"_s, !available);
        rig.clock.runDue();
        EXPECT_EQ(rig.core.rememberedAccount.userName(), u"bob"_s);
        EXPECT_EQ(rig.core.store.getValue(StoreKey::pass), Json(""));
    }
}

} // namespace
