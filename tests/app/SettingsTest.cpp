/*
 * Checks how settings are read, from the example file through load() and from text through
 * parse(). The result is a variant, and std::get throws if it holds the other alternative, which
 * fails the test without a check of its own.
 */
#include "app/Settings.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace {

TEST(Settings, TheExampleIsValidAndHoldsTheDefaults)
{
    const auto config = std::get<Config>(Settings::load(MARIVEND_EXAMPLE_SETTINGS));
    EXPECT_EQ(config.url, Config().url);
    EXPECT_EQ(config.socketPort, Config().socketPort);
    EXPECT_EQ(config.signKey + config.defaultMemberPassword + config.promotionUrl.toString(), "");
}

TEST(Settings, ValuesAreTakenAsWritten)
{
    // Line ends may be CRLF or missing, and blanks around key and value go. The comma and
    // semicolon, which QSettings would treat as syntax, stay. Only apiUrl loses something, its
    // closing slash.
    const auto config = std::get<Config>(Settings::parse(
        "# note\r\n apiUrl = https://api.test/ \r\nsocketPort=65535\npromotionUrl=https://a.test/?x=1,2;3", "ini"));
    EXPECT_EQ(config.apiUrl, "https://api.test");
    EXPECT_EQ(config.socketPort, 65535);
    EXPECT_EQ(config.promotionUrl.toString(), "https://a.test/?x=1,2;3");
}

TEST(Settings, AMistakeSaysWhereAndWhatButNeverTheValue)
{
    // The bad line comes second, so "ini:2" shows that empty lines count. Messages are compared
    // whole: one that quoted the value would fail.
    for (const auto &[line, message] :
         {std::pair{"[General]", "expected key=value"},
          {"socketport=1", "unknown key \"socketport\""},
          {"socketPort=65536", "socketPort must be a port from 1 to 65535"},
          {"socketHost=", "socketHost must be a host name or address"},
          {"url=example.test", "url must be an http or https address"},
          {"promotionUrl=file:///etc/passwd", "promotionUrl must be an http or https address"},
          {"signKey=SECRET", "signKey must be 32 lowercase hexadecimal digits"},
          {"defaultMemberPassword=12345", "defaultMemberPassword must be six digits"}})
        EXPECT_EQ(std::get<Settings::Mistake>(Settings::parse(QString("\n") + line, "ini")).message,
                  QString("ini:2: ") + message);
}

} // namespace
