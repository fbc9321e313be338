/*
 * Reads the settings text line by line into a `Config`. Each line is split at its first equals
 * sign, its key is looked up in a table, and the reader found there stores and checks the value.
 * The first bad line ends the parse with a message that names source, line and rule. Keys that are
 * absent keep the defaults of `Config`, and a repeated key takes its last value. Window sizes are
 * parsed separately.
 */
#include "app/Settings.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

bool matches(const QString &value, const QString &pattern)
{
    // Anchored, so the whole value has to match: six digits followed by a letter fail the
    // six-digit pattern.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch();
}

bool isWebAddress(const QString &value)
{
    // Strict mode rejects malformed text where the default mode would try to repair it.
    const QUrl url(value, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

// Each of these stores a value, and says whether it was a good one.

template <QString Config::*member>
bool readBase(Config &config, const QString &value)
{
    // Drops one trailing slash at most: a value ending in two keeps one. The check below sees the
    // value as written, and an empty one fails it.
    config.*member = value.endsWith(u'/') ? value.chopped(1) : value;
    return isWebAddress(value);
}

template <QUrl Config::*member>
bool readPage(Config &config, const QString &value)
{
    config.*member = QUrl(value);
    // Unlike a base address, a page may be left empty.
    return value.isEmpty() || isWebAddress(value);
}

template <QString Config::*member>
bool readWord(Config &config, const QString &value)
{
    config.*member = value;
    return matches(value, uR"(\S+)"_s);
}

bool readPort(Config &config, const QString &value)
{
    // `toUShort` gives 0 for text that is no number and for one too large, so `70000` is refused
    // just like `0`.
    config.socketPort = value.toUShort();
    return config.socketPort != 0;
}

bool readSignKey(Config &config, const QString &value)
{
    config.signKey = value;
    // The optional group lets an empty value pass as well as a full key.
    return matches(value, u"([0-9a-f]{32})?"_s);
}

bool readMemberPassword(Config &config, const QString &value)
{
    config.defaultMemberPassword = value;
    // Empty passes here too. The value stays text, so leading zeros survive.
    return matches(value, u"([0-9]{6})?"_s);
}

struct Key
{
    QLatin1StringView name;
    bool (*read)(Config &, const QString &);
    QLatin1StringView expected;
};

constexpr auto webAddress = "an http or https address"_L1;
constexpr auto word = "one word"_L1;

// A new setting needs a row here, or its line is refused as an unknown key. Names are compared
// with case.
constexpr std::array keys{
    Key{"url"_L1, readBase<&Config::url>, webAddress},
    Key{"socketHost"_L1, readWord<&Config::socketHost>, "a host name or address"_L1},
    Key{"socketPort"_L1, readPort, "a port from 1 to 65535"_L1},
    Key{"androidUpdateUrl"_L1, readPage<&Config::androidUpdateUrl>, webAddress},
    Key{"iosUpdateUrl"_L1, readPage<&Config::iosUpdateUrl>, webAddress},
    Key{"apiUrl"_L1, readBase<&Config::apiUrl>, webAddress},
    Key{"clientType"_L1, readWord<&Config::clientType>, word},
    Key{"clientLang"_L1, readWord<&Config::clientLang>, word},
    Key{"signKey"_L1, readSignKey, "32 lowercase hexadecimal digits"_L1},
    Key{"promotionUrl"_L1, readPage<&Config::promotionUrl>, webAddress},
    Key{"defaultMemberPassword"_L1, readMemberPassword, "six digits"_L1},
};

/// What is wrong with the line, if anything. The value is never quoted, since it may be a secret.
QString readLine(Config &config, const QString &line)
{
    // `;` and `#` mark a comment only at the start of a line; further on they belong to the value.
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
        return {};
    if (!line.contains(u'='))
        return u"expected key=value"_s;

    const QString name = line.section(u'=', 0, 0).trimmed();
    const auto *key = std::ranges::find_if(keys, [&](const Key &candidate) { return candidate.name == name; });
    if (key == keys.end())
        return u"unknown key \"%1\""_s.arg(name);
    // Takes everything after the first `=`, so `clientType=a=b` gives the value `a=b`.
    return key->read(config, line.section(u'=', 1).trimmed()) ? QString() : u"%1 must be %2"_s.arg(name, key->expected);
}

} // namespace

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/marivend.ini"_s;
}

Settings::Result Settings::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Mistake{u"cannot read %1: %2"_s.arg(path, file.errorString())};
    return parse(QString::fromUtf8(file.readAll()).remove(QChar::ByteOrderMark), path);
}

// Not QSettings, which passes over a broken line in silence and splits a value at its commas.
Settings::Result Settings::parse(const QString &text, const QString &source)
{
    Config config;
    int number = 0;
    for (const QString &line : text.split(u'\n')) {
        ++number;
        // Trimming also removes the carriage return that Windows line ends leave after the split.
        if (const QString problem = readLine(config, line.trimmed()); !problem.isEmpty())
            return Mistake{u"%1:%2: %3"_s.arg(source, QString::number(number), problem)};
    }
    return config;
}

std::optional<QSize> Settings::parseSize(const QString &text)
{
    constexpr int shortestSide = 160;
    constexpr int longestSide = 8192;
    // `640x960` gives 640 and 960. `640` has no second part and `640x960x2` has `960x2` there;
    // both convert to 0 and fail the range check.
    const QSize size(text.section(u'x', 0, 0).toInt(), text.section(u'x', 1).toInt());
    // The braces matter: with a list, `std::minmax` returns values, while with two arguments it
    // would return references to temporaries that are already gone.
    const auto [shorter, longer] = std::minmax({size.width(), size.height()});
    // Checking the shorter side against the minimum and the longer against the maximum covers both
    // sides.
    return shorter >= shortestSide && longer <= longestSide ? std::optional(size) : std::nullopt;
}
